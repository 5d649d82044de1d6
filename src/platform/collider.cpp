/*
 * Computes world-space shapes for circle and box areas and tracks whether each is live.
 * worldShape() is worked out afresh on each call, while live() caches its answer by layout
 * version. `revived_` is raised here and cleared by the contact step.
 */
#include "platform/collider.hpp"

#include <algorithm>
#include <cmath>

#include "platform/game_object.hpp"
#include "platform/runtime.hpp"

namespace engine {

bool WorldShape::contains(Vec2 p) const {
  const Vec2 d = p - center;
  if (circle) return d.x * d.x + d.y * d.y <= radius * radius;
  return std::abs(d.x) <= half.x && std::abs(d.y) <= half.y;
}

bool Collider::live() const {
  if (!attached()) return false;
  // Everything this depends on changes the layout version.
  const std::uint64_t version = runtime().layoutVersion();
  if (liveAt_ != version) {
    live_ = enabled() && !beingDestroyed() && gameObject().activeInHierarchy();
    liveAt_ = version;
  }
  return live_;
}

Vec2 Collider::worldCenter() const {
  return gameObject().localToWorld().apply({offset.x, offset.y, 0}).xy();
}

void Collider::enabledChanged() {
  // Going off and on again between two contact steps leaves `wasLive_` true; this flag still makes
  // the contact step treat the collider as fresh.
  if (enabled()) revived_ = true;
}

void Collider::activated() {
  revived_ = true;
}

std::unique_ptr<Component> CircleCollider::clone() const {
  // A setting not listed here keeps its default in the copy.
  return copySettings(*this, &CircleCollider::offset, &CircleCollider::trigger,
                      &CircleCollider::radius);
}

WorldShape CircleCollider::worldShape() const {
  const Vec3 s = gameObject().worldScale();
  WorldShape w;
  w.center = worldCenter();
  w.circle = true;
  // A circle stays a circle under uneven scale: radius 0.5 at scale (2, -3) gives 1.5.
  w.radius = radius * std::max(std::abs(s.x), std::abs(s.y));
  return w;
}

std::unique_ptr<Component> BoxCollider::clone() const {
  return copySettings(*this, &BoxCollider::offset, &BoxCollider::trigger, &BoxCollider::size);
}

WorldShape BoxCollider::worldShape() const {
  const Vec3 s = gameObject().worldScale();
  WorldShape w;
  w.center = worldCenter();
  w.circle = false;
  w.half = {std::abs(size.x * s.x) / 2, std::abs(size.y * s.y) / 2};
  return w;
}

}  // namespace engine
