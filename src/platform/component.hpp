#pragma once
// Base of everything attached to a game object: engine components (sprites, colliders, ...)
// and the game's behaviours.

#include <functional>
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
  // Destroyed, or waiting for a deferred destroy of it or of its object.
  bool beingDestroyed() const;
  void setEnabled(bool enabled);

  // The class name a scene file or a tool uses for this component.
  virtual std::string_view typeName() const = 0;

  // A copy for a new object; behaviours are copied through their class registry instead.
  virtual std::unique_ptr<Component> clone() const { return nullptr; }
  // After a copy of a tree: points the references this copy holds into the copied tree at the
  // copies. `copyOf` gives an object's copy, or nullptr for objects outside the tree.
  using CopyOf = std::function<GameObject*(const GameObject*)>;
  virtual void pointIntoCopy(const CopyOf& /*copyOf*/) {}

 protected:
  Component() = default;
  // Called when the owner becomes active or inactive in the hierarchy: while enabled, or
  // always for components that hear it while disabled too.
  virtual void activated() {}
  virtual void deactivated() {}
  virtual bool hearsActivationWhileDisabled() const { return false; }
  virtual void enabledChanged() {}

 private:
  friend class GameObject;
  friend class Runtime;
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool destroyPending_ = false;
  bool destroyRequested_ = false;  // a deferred destroy waits for the end of the frame
  Lifetime lifetime_;
};

// A new component of the same type as `from` carrying the listed settings (pointers to its
// members); everything else, such as playback state, starts afresh. For clone().
template <class T, class... Members>
std::unique_ptr<T> copySettings(const T& from, Members... members) {
  auto copy = std::make_unique<T>();
  ((copy.get()->*members = from.*members), ...);
  return copy;
}

}  // namespace engine
