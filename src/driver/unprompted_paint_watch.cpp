/*
 * Compares the scene at two moments: note() stores the ids of the live trigger circles, and
 * after() looks for one of them whose collider is now disabled.
 */
#include "driver/unprompted_paint_watch.hpp"

#include <algorithm>

#include "driver/scene_view.hpp"
#include "platform/collider.hpp"
#include "platform/runtime.hpp"

namespace makeover::driver {

void UnpromptedPaintWatch::note(const SceneView& view) {
  generation_ = view.generation();
  live_.clear();
  for (const engine::CircleCollider* c : view.circles()) {
    if (c->trigger && c->live()) live_.push_back(c->gameObject().id());
  }
  // after() finds ids by binary search, which needs them in order.
  std::sort(live_.begin(), live_.end());
}

std::optional<std::string> UnpromptedPaintWatch::after(const engine::Runtime& rt,
                                                       const SceneView& view) {
  // Whether an area is live changes only with the layout, and so with the view.
  if (view.generation() == generation_) return std::nullopt;
  std::optional<std::string> found;
  if (!rt.pointerHeld()) {
    for (const engine::CircleCollider* c : view.circles()) {
      const engine::GameObject& o = c->gameObject();
      if (c->trigger && !c->enabled() && std::binary_search(live_.begin(), live_.end(), o.id())) {
        found = o.name();
        break;
      }
    }
  }
  // Renewed even when a finger was down, so that the next comparison starts from this view and not
  // from an older one.
  note(view);
  return found;
}

}  // namespace makeover::driver
