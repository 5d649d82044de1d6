#pragma once
// Base of everything attached to a game object: engine components (sprites, colliders, ...)
// and the game's behaviours.

#include <memory>
#include <string_view>

#include "platform/ref.hpp"

namespace engine {

class GameObject;
class Runtime;

class Component {
 public:
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject& gameObject() const { return *owner_; }
  Runtime& runtime() const;
  const Lifetime& lifetime() const { return lifetime_; }

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);

  // The class name a scene file or a tool uses for this component.
  virtual std::string_view typeName() const = 0;

  // A copy for a new object; behaviours are copied through their class registry instead.
  virtual std::unique_ptr<Component> clone() const { return nullptr; }

 protected:
  Component() = default;
  // Called when the owner becomes active or inactive in the hierarchy (while enabled).
  virtual void activated() {}
  virtual void deactivated() {}
  virtual void enabledChanged() {}

 private:
  friend class GameObject;
  friend class Runtime;
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool destroyPending_ = false;
  Lifetime lifetime_;
};

}  // namespace engine
