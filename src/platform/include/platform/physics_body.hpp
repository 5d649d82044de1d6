#pragma once
// A body that falls under gravity (9.81 world units per second squared). No collisions.

#include "platform/component.hpp"
#include "platform/math.hpp"

namespace engine {

class PhysicsBody : public EngineComponent<ComponentKind::PhysicsBody> {
 public:
  static constexpr float kGravity = 9.81f;

  std::unique_ptr<Component> clone() const override;

  Vec2 velocity;
  float gravityScale = 1.0f;

  void step(double dt);
};

}  // namespace engine
