/*
 * Moves its object by a velocity that gravity changes first, so a body at rest already falls in
 * its first step; z is kept.
 */
#include "platform/physics_body.hpp"

#include "platform/game_object.hpp"

namespace engine {

std::unique_ptr<Component> PhysicsBody::clone() const {
  return copySettings(*this, &PhysicsBody::velocity, &PhysicsBody::gravityScale);
}

void PhysicsBody::step(double dt) {
  const float t = static_cast<float>(dt);
  velocity.y -= kGravity * gravityScale * t;
  GameObject& o = gameObject();
  const Vec3 p = o.worldPosition();
  o.setWorldPosition({p.x + velocity.x * t, p.y + velocity.y * t, p.z});
}

}  // namespace engine
