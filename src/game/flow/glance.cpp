/*
 * Moves the eyes left, right and back to rest as three one-second tweens, each of the later two
 * started when the one before completes.
 */
#include "flow/glance.hpp"

#include "platform/behaviour.hpp"
#include "platform/runtime.hpp"

namespace makeover {

namespace {
constexpr double kGlanceLegSeconds = 1.0;
}  // namespace

void glance(engine::Behaviour& owner, engine::GameObject& eyes, engine::Vec3 rest,
            GlanceReach reach) {
  engine::Behaviour* self = &owner;
  // The eyes can be gone before a leg ends, so the callbacks keep this reference and test it
  // instead of holding a bare pointer.
  const engine::ObjectRef watched(&eyes);
  const engine::Vec3 left{rest.x + reach.left, rest.y, rest.z};
  const engine::Vec3 right{rest.x + reach.right, rest.y, rest.z};
  engine::Tweens& tweens = owner.runtime().tweens();
  tweens.moveLocal(eyes, left, kGlanceLegSeconds).onComplete(self, [self, watched, rest, right] {
    if (!watched) return;
    self->runtime()
        .tweens()
        .moveLocal(*watched, right, kGlanceLegSeconds)
        .onComplete(self, [self, watched, rest] {
          if (watched) self->runtime().tweens().moveLocal(*watched, rest, kGlanceLegSeconds);
        });
  });
}

}  // namespace makeover
