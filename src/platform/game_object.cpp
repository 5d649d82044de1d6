/*
 * Keeps the object tree: activation, parenting, cached world transforms and attached components. A
 * change of activity runs down the tree through component hooks, which may alter the tree
 * meanwhile, so the walk uses snapshots of weak references. Transform changes mark a subtree
 * dirty, and matrices are rebuilt when next asked for. While the runtime is building, activation
 * hooks are held back.
 */
#include "platform/game_object.hpp"

#include <algorithm>

#include "platform/behaviour.hpp"
#include "platform/runtime.hpp"

namespace engine {

GameObject::GameObject(Runtime& runtime, std::uint64_t id, std::string name)
    : runtime_(&runtime), id_(id), name_(std::move(name)) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_) {
    if (!o->activeSelf_) return false;
  }
  return true;
}

bool GameObject::beingDestroyed() const {
  for (const GameObject* o = this; o; o = o->parent_) {
    if (o->destroyRequested_ || o->destroyPending_) return true;
  }
  return false;
}

void GameObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  // Under an inactive parent the flag changes nothing in the hierarchy, so no hooks run.
  const bool parentActive = !parent_ || parent_->activeInHierarchy();
  activeSelf_ = active;
  runtime_->layoutChanged();
  if (parentActive && !runtime_->building_ && !destroyPending_) propagateActivation(active);
}

void GameObject::propagateActivation(bool nowActive) {
  // Snapshots: hooks may add or remove components and children, or destroy this object.
  const ObjectRef self(this);
  std::vector<Ref<Component>> comps;
  for (auto& c : components_) comps.emplace_back(c.get());
  for (auto& ref : comps) {
    Component* c = ref.get();
    if (!c || c->destroyPending_ || !(c->enabled_ || c->hearsActivationWhileDisabled())) continue;
    if (nowActive != activeInHierarchy()) return;  // a hook flipped us back
    if (nowActive) {
      c->activated();
    } else {
      c->deactivated();
    }
    // A hook may have destroyed this object, after which no member may be touched.
    if (!self) return;
  }
  std::vector<ObjectRef> kids(children_.begin(), children_.end());
  for (auto& k : kids) {
    GameObject* child = k.get();
    // A hook may have moved the child elsewhere or switched it off since the snapshot.
    if (child && child->activeSelf_ && child->parent_ == this)
      child->propagateActivation(nowActive);
  }
}

GameObject* GameObject::child(std::size_t index) const {
  return index < children_.size() ? children_[index] : nullptr;
}

void GameObject::removeChild(GameObject* child) {
  children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
}

void GameObject::setParent(GameObject* parent, bool keepWorldPosition) {
  if (parent == parent_) return;
  for (GameObject* p = parent; p; p = p->parent_) {
    if (p == this) return;  // would make a cycle
  }
  // The world values and activity have to be read before the parent changes, as they are computed
  // through it.
  const Vec3 world = worldPosition();
  const Vec3 worldRot = worldRotation();
  const Vec3 worldScl = worldScale();
  const bool wasActive = activeInHierarchy();
  if (parent_) {
    parent_->removeChild(this);
  } else {
    runtime_->removeRoot(*this);
  }
  parent_ = parent;
  runtime_->layoutChanged();
  moved();
  if (parent_) {
    parent_->children_.push_back(this);
  } else {
    runtime_->addRoot(*this);
  }
  if (keepWorldPosition) {
    setWorldPosition(world);
    const Vec3 pr = parent_ ? parent_->worldRotation() : Vec3{};
    const Vec3 ps = parent_ ? parent_->worldScale() : Vec3{1, 1, 1};
    // A parent scale of 0 has no inverse, so that axis gets local scale 0 instead of an infinity.
    auto div = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    setLocalRotation(worldRot - pr);
    setLocalScale({div(worldScl.x, ps.x), div(worldScl.y, ps.y), div(worldScl.z, ps.z)});
  }
  const bool nowActive = activeInHierarchy();
  // Hooks run last, when both child lists and the transform are already settled.
  if (wasActive != nowActive && !runtime_->building_) propagateActivation(nowActive);
}

void GameObject::moved() {
  movedAt_ = ++runtime_->moves_;
  transformChanged();
}

void GameObject::transformChanged() {
  // A dirty object already has a dirty subtree, because localToWorld cleans the ancestors before
  // it cleans a child. Stopping here therefore misses nothing and keeps repeated moves cheap.
  if (worldDirty_) return;
  worldDirty_ = true;
  for (GameObject* c : children_) c->transformChanged();
}

void GameObject::setAnchor(Vec2 anchor) {
  anchor_ = anchor;
  moved();
}

// The shift is added to the local position on reading and is not stored in it; setWorldPosition
// subtracts it again.
Vec3 GameObject::anchorShift() const {
  if (anchor_.x == 0 && anchor_.y == 0) return {};
  const Vec2 slack = runtime_->canvasSlack();
  return {anchor_.x * slack.x, anchor_.y * slack.y, 0};
}

Affine GameObject::localToWorld() const {
  if (!worldDirty_) return cachedWorld_;
  const Affine local = Affine::trs(localPosition_ + anchorShift(), localRotation_, localScale_);
  cachedWorld_ = parent_ ? parent_->localToWorld() * local : local;
  worldDirty_ = false;
  return cachedWorld_;
}

Vec3 GameObject::worldPosition() const {
  const Vec3 placed = localPosition_ + anchorShift();
  return parent_ ? parent_->localToWorld().apply(placed) : placed;
}

void GameObject::setWorldPosition(Vec3 p) {
  // Inverts worldPosition: back through the parent's matrix first, then without the anchor shift.
  setLocalPosition((parent_ ? parent_->localToWorld().inverse().apply(p) : p) - anchorShift());
}

Vec3 GameObject::worldRotation() const {
  // Angles add up along the chain, which is why setParent subtracts the new parent's rotation.
  return parent_ ? parent_->worldRotation() + localRotation_ : localRotation_;
}

Vec3 GameObject::worldScale() const {
  if (!parent_) return localScale_;
  const Vec3 p = parent_->worldScale();
  return {p.x * localScale_.x, p.y * localScale_.y, p.z * localScale_.z};
}

Component& GameObject::attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.owner_ = this;
  components_.push_back(std::move(component));
  runtime_->componentAttached(c);
  // The component is owned, listed and known to the runtime by now, so its hook can already find
  // it on the object.
  if (!runtime_->building_ && !destroyPending_ &&
      (c.enabled_ || c.hearsActivationWhileDisabled()) && activeInHierarchy()) {
    c.activated();
  }
  return c;
}

std::vector<Component*> GameObject::components() const {
  std::vector<Component*> out;
  for (const auto& c : components_) {
    // Components awaiting destruction are still in the list but are hidden from callers.
    if (!c->destroyPending_) out.push_back(c.get());
  }
  return out;
}

}  // namespace engine
