#include "driver/unprompted_paint_watch.hpp"

#include "driver/scene_survey.hpp"
#include "platform/collider.hpp"
#include "platform/runtime.hpp"

namespace makeover::driver {

namespace {

template <typename Visit>
void eachTarget(engine::Runtime& rt, Visit visit) {
  for (engine::GameObject* o : rt.objects()) {
    if (insideTool(*o)) continue;
    for (engine::Collider* c : o->getAll<engine::Collider>()) {
      if (dynamic_cast<engine::CircleCollider*>(c) && c->trigger) visit(*o, *c);
    }
  }
}

}  // namespace

void UnpromptedPaintWatch::before(engine::Runtime& rt) {
  live_.clear();
  eachTarget(rt, [&](engine::GameObject& o, engine::Collider& c) {
    if (c.live()) live_.insert(o.id());
  });
}

std::optional<std::string> UnpromptedPaintWatch::after(engine::Runtime& rt) const {
  if (rt.pointerHeld()) return std::nullopt;
  std::optional<std::string> found;
  eachTarget(rt, [&](engine::GameObject& o, engine::Collider& c) {
    if (!found && live_.contains(o.id()) && o.activeInHierarchy() && !c.enabled()) {
      found = o.name();
    }
  });
  return found;
}

}  // namespace makeover::driver
