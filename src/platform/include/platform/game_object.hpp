#pragma once
// A scene object: name, tag, own active flag, parent and ordered children, a transform, and
// the components attached to it. Objects are owned by the runtime.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.hpp"
#include "platform/math.hpp"
#include "platform/ref.hpp"

namespace engine {

class Runtime;
namespace detail {
class SceneBuilder;
}

class GameObject {
 public:
  GameObject(Runtime& runtime, std::uint64_t id, std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  std::uint64_t id() const { return id_; }
  Runtime& runtime() const { return *runtime_; }
  const Lifetime& lifetime() const { return lifetime_; }

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }

  // Own flag; an object is active in the hierarchy only when it and all its parents are.
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void setActive(bool active);

  GameObject* parent() const { return parent_; }
  const std::vector<GameObject*>& children() const { return children_; }
  std::size_t childCount() const { return children_.size(); }
  GameObject* child(std::size_t index) const;  // nullptr when out of range
  // Moves the object under a new parent (nullptr: the top level), keeping its world position
  // when asked, otherwise keeping its local values.
  void setParent(GameObject* parent, bool keepWorldPosition = true);

  // Transform. Rotation is in degrees about x, y and z.
  Vec3 localPosition() const { return localPosition_; }
  Vec3 localRotation() const { return localRotation_; }
  Vec3 localScale() const { return localScale_; }
  void setLocalPosition(Vec3 p) {
    localPosition_ = p;
    moved();
  }
  void setLocalRotation(Vec3 r) {
    localRotation_ = r;
    moved();
  }
  void setLocalScale(Vec3 s) {
    localScale_ = s;
    moved();
  }
  // The runtime's move count (Runtime::moveCount) when this object's own transform or parent
  // last changed: its world place can have changed since a count only if this or a parent's
  // is later.
  std::uint64_t movedAt() const { return movedAt_; }
  Affine localToWorld() const;
  // For an interface object: the side of the view it keeps to, per axis: -1 the left or the
  // bottom edge, 1 the right or the top edge, 0 neither. Laid out on the 1080 x 1920 reference,
  // it moves with that edge by the extra canvas a screen of another shape shows there; its
  // local position stays as laid out, so tweens and code move it as ever.
  Vec2 anchor() const { return anchor_; }
  void setAnchor(Vec2 anchor);

  Vec3 worldPosition() const;
  void setWorldPosition(Vec3 p);
  // Rotations add up through the parents (exact for the rotations about z that 2D uses).
  Vec3 worldRotation() const;
  // Scales multiply up through the parents, axis by axis.
  Vec3 worldScale() const;

  template <class T>
  T* get() const {
    for (const auto& c : components_) {
      if (auto* t = componentAs<T>(c.get()); t && !c->destroyPending_) return t;
    }
    return nullptr;
  }
  // The component the scene must supply: throws MissingReference, naming this object and what
  // it lacks (`what`, e.g. "a circle trigger area"), when there is none.
  template <class T>
  T& require(std::string_view what) const {
    if (T* t = get<T>()) return *t;
    throw MissingReference(name_ + " has no " + std::string(what));
  }
  template <class T>
  std::vector<T*> getAll() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
      if (auto* t = componentAs<T>(c.get()); t && !c->destroyPending_) out.push_back(t);
    }
    return out;
  }
  // Calls `visit` with each component that is a T, in order, without making a list; `visit`
  // must not attach or remove components.
  template <class T, class Visit>
  void forEach(Visit&& visit) const {
    for (const auto& c : components_) {
      if (auto* t = componentAs<T>(c.get()); t && !c->destroyPending_) visit(*t);
    }
  }
  // Attaches a new component; a behaviour's creation hook runs at once when the object is
  // active in the hierarchy.
  template <class T, class... Args>
  T& add(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    attach(std::move(owned));
    return ref;
  }
  Component& attach(std::unique_ptr<Component> component);
  std::vector<Component*> components() const;

  bool persistent() const { return persistent_; }
  bool destroyPending() const { return destroyPending_; }
  // Destroyed, or waiting for a deferred destroy of it or of a parent at the end of the frame.
  bool beingDestroyed() const;

 private:
  friend class Runtime;
  friend class detail::SceneBuilder;
  void propagateActivation(bool nowActive);
  void moved();
  void transformChanged();
  void removeChild(GameObject* child);
  Vec3 anchorShift() const;

  Runtime* runtime_;
  std::uint64_t id_;
  std::string name_;
  std::string tag_;
  bool activeSelf_ = true;
  bool persistent_ = false;
  bool destroyPending_ = false;
  bool destroyRequested_ = false;  // a deferred destroy waits for the end of the frame
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  Vec3 localPosition_{};
  Vec3 localRotation_{};
  Vec3 localScale_{1, 1, 1};
  Vec2 anchor_{};
  // The world matrix, valid until this object's or a parent's transform changes. A dirty
  // object's children are all dirty too.
  mutable Affine cachedWorld_;
  mutable bool worldDirty_ = true;
  std::uint64_t movedAt_ = 0;
  std::vector<std::unique_ptr<Component>> components_;
  Lifetime lifetime_;
};

using ObjectRef = Ref<GameObject>;
using ObjectList = std::vector<ObjectRef>;  // a field that names several objects, in order

}  // namespace engine
