#pragma once
// Base of everything attached to a game object: engine components (sprites, colliders, ...)
// and the game's behaviours.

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

class Behaviour;
class SpriteRenderer;
class SpriteMask;
class Collider;
class CircleCollider;
class BoxCollider;
class PhysicsBody;
class AudioSource;
class ParticleEffect;
class Canvas;
class UiImage;
class Button;
class Text;
class AuthoredTween;

namespace detail {
using KindSet = std::uint32_t;
constexpr KindSet kindSet(ComponentKind kind) {
  return KindSet{1} << static_cast<unsigned>(kind);
}
// The kinds an engine class stands for; none for a game's behaviour class.
template <class T>
inline constexpr KindSet kKindsOf = 0;
template <>
inline constexpr KindSet kKindsOf<Behaviour> = kindSet(ComponentKind::Behaviour);
template <>
inline constexpr KindSet kKindsOf<SpriteRenderer> = kindSet(ComponentKind::SpriteRenderer);
template <>
inline constexpr KindSet kKindsOf<SpriteMask> = kindSet(ComponentKind::SpriteMask);
template <>
inline constexpr KindSet kKindsOf<Collider> = kindSet(ComponentKind::CircleCollider) |
                                              kindSet(ComponentKind::BoxCollider);
template <>
inline constexpr KindSet kKindsOf<CircleCollider> = kindSet(ComponentKind::CircleCollider);
template <>
inline constexpr KindSet kKindsOf<BoxCollider> = kindSet(ComponentKind::BoxCollider);
template <>
inline constexpr KindSet kKindsOf<PhysicsBody> = kindSet(ComponentKind::PhysicsBody);
template <>
inline constexpr KindSet kKindsOf<AudioSource> = kindSet(ComponentKind::AudioSource);
template <>
inline constexpr KindSet kKindsOf<ParticleEffect> = kindSet(ComponentKind::ParticleEffect);
template <>
inline constexpr KindSet kKindsOf<Canvas> = kindSet(ComponentKind::Canvas);
template <>
inline constexpr KindSet kKindsOf<UiImage> = kindSet(ComponentKind::UiImage);
template <>
inline constexpr KindSet kKindsOf<Button> = kindSet(ComponentKind::Button);
template <>
inline constexpr KindSet kKindsOf<Text> = kindSet(ComponentKind::Text);
template <>
inline constexpr KindSet kKindsOf<AuthoredTween> = kindSet(ComponentKind::AuthoredTween);
}  // namespace detail

// The component as a T (an engine class or a game's behaviour class), or nullptr.
template <class T>
T* componentAs(Component* component) {
  using Class = std::remove_const_t<T>;
  constexpr detail::KindSet kinds = detail::kKindsOf<Class>;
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
