#pragma once
// 2D trigger areas: circles and axis-aligned boxes. They report contacts with each other and
// catch pointer presses for their object.

#include <cstdint>

#include "platform/component.hpp"
#include "platform/math.hpp"

namespace engine {

// A collider's shape in world units at this moment.
struct WorldShape {
  Vec2 center;
  bool circle = true;
  float radius = 0;  // circles
  Vec2 half;         // boxes: half width and height
  bool contains(Vec2 p) const;
  friend bool operator==(const WorldShape&, const WorldShape&) = default;
};

class Collider : public Component {
 public:
  Vec2 offset;          // from the object's position, in its local frame
  bool trigger = true;  // only trigger areas report contacts

  virtual WorldShape worldShape() const = 0;
  // Enabled, on an object active in the hierarchy and not being destroyed. Kept from one call
  // to the next while the runtime's layout version stays the same.
  bool live() const;

 protected:
  explicit Collider(ComponentKind kind) : Component(kind) {}
  Vec2 worldCenter() const;
  void enabledChanged() override;
  void activated() override;

 private:
  friend class ContactSystem;
  std::uint64_t serial_ = 0;  // stable order for contact bookkeeping
  int entry_ = -1;            // this frame's place in the contact step, -1 when not live
  bool wasLive_ = false;
  bool revived_ = false;  // became live since the last contact step
  WorldShape lastShape_{};
  mutable std::uint64_t liveAt_ = 0;  // the layout version `live_` was found at, 0: never
  mutable bool live_ = false;
};

class CircleCollider : public EngineComponent<ComponentKind::CircleCollider, Collider> {
 public:
  std::unique_ptr<Component> clone() const override;
  WorldShape worldShape() const override;

  float radius = 0.5f;  // local units; scaled by the larger of the object's x and y scales
};

class BoxCollider : public EngineComponent<ComponentKind::BoxCollider, Collider> {
 public:
  std::unique_ptr<Component> clone() const override;
  WorldShape worldShape() const override;

  Vec2 size{1, 1};  // local units
};

}  // namespace engine
