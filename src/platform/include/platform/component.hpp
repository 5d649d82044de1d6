#pragma once
// Base of everything attached to a game object: engine components (sprites, colliders, ...)
// and the game's behaviours.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>

#include "platform/ref.hpp"

namespace engine {

class GameObject;
class Runtime;

// The engine's component classes. Every component carries its own, so that a look-up by type
// is a compare of kinds; only a look-up for a game's behaviour class casts, and only
// behaviours.
enum class ComponentKind : std::uint8_t {
  Behaviour,
  SpriteRenderer,
  SpriteMask,
  CircleCollider,
  BoxCollider,
  PhysicsBody,
  AudioSource,
  ParticleEffect,
  Canvas,
  UiImage,
  Button,
  Text,
  AuthoredTween,
};

class Component {
 public:
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  ComponentKind kind() const { return kind_; }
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
  explicit Component(ComponentKind kind) : kind_(kind) {}
  bool attached() const { return owner_ != nullptr; }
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
  ComponentKind kind_;
  bool enabled_ = true;
  bool destroyPending_ = false;
  bool destroyRequested_ = false;  // a deferred destroy waits for the end of the frame
  Lifetime lifetime_;
};

// The class names scene files and tools give the engine's components, by kind.
inline constexpr std::array<std::string_view, 13> kEngineClassNames = {
    "Behaviour",   "SpriteRenderer", "SpriteMask",     "CircleCollider", "BoxCollider",
    "PhysicsBody", "AudioSource",    "ParticleEffect", "Canvas",         "UiImage",
    "Button",      "Text",           "AuthoredTween"};
static_assert(kEngineClassNames.size() ==
              static_cast<std::size_t>(ComponentKind::AuthoredTween) + 1);

// An engine component class of one kind, which also gives its class name; Base is Component
// or an engine class that several kinds share.
template <ComponentKind Kind, class Base = Component>
class EngineComponent : public Base {
 public:
  static constexpr ComponentKind kKind = Kind;
  std::string_view typeName() const override {
    return kEngineClassNames[static_cast<std::size_t>(Kind)];
  }

 protected:
  EngineComponent() : Base(Kind) {}
};

class Behaviour;
class Collider;

namespace detail {
using KindSet = std::uint32_t;
constexpr KindSet kindSet(ComponentKind kind) {
  return KindSet{1} << static_cast<unsigned>(kind);
}
// The kinds an engine class stands for; none for a game's behaviour class, which has no
// kind of its own.
template <class T>
constexpr KindSet kindsOf() {
  if constexpr (std::is_same_v<T, Behaviour>) {
    return kindSet(ComponentKind::Behaviour);
  } else if constexpr (std::is_same_v<T, Collider>) {
    return kindSet(ComponentKind::CircleCollider) | kindSet(ComponentKind::BoxCollider);
  } else if constexpr (requires { T::kKind; }) {
    return kindSet(T::kKind);
  } else {
    return 0;
  }
}
}  // namespace detail

// The component as a T (an engine class or a game's behaviour class), or nullptr.
template <class T>
T* componentAs(Component* component) {
  using Class = std::remove_const_t<T>;
  constexpr detail::KindSet kinds = detail::kindsOf<Class>();
  if constexpr (std::is_same_v<Class, Component>) {
    return component;
  } else if constexpr (kinds != 0) {
    return kinds & detail::kindSet(component->kind()) ? static_cast<T*>(component) : nullptr;
  } else {
    static_assert(std::is_base_of_v<Behaviour, Class>,
                  "components are engine classes or behaviours");
    return component->kind() == ComponentKind::Behaviour ? dynamic_cast<T*>(component) : nullptr;
  }
}
template <class T>
const T* componentAs(const Component* component) {
  return componentAs<const T>(const_cast<Component*>(component));
}

// A new component of the same type as `from` carrying the listed settings (pointers to its
// members); everything else, such as playback state, starts afresh. For clone().
template <class T, class... Members>
std::unique_ptr<T> copySettings(const T& from, Members... members) {
  auto copy = std::make_unique<T>();
  ((copy.get()->*members = from.*members), ...);
  return copy;
}

}  // namespace engine
