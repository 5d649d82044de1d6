#include "driver/unprompted_paint_watch.hpp"

#include <algorithm>

#include "driver/scene_view.hpp"
#include "platform/collider.hpp"
#include "platform/runtime.hpp"

namespace makeover::driver {

namespace {

// Circle trigger areas of shown objects outside every tool, in scene order.
template <typename Visit>
void eachTarget(const SceneView& view, Visit visit) {
  for (const ViewedObject& v : view.objects()) {
    if (!v.listed || v.inTool) continue;
    v.object->forEach<engine::CircleCollider>([&](const engine::CircleCollider& c) {
      if (c.trigger) visit(*v.object, c);
    });
  }
}

}  // namespace

void UnpromptedPaintWatch::note(const SceneView& view) {
  live_.clear();
  eachTarget(view, [&](const engine::GameObject& o, const engine::Collider& c) {
    if (c.live()) live_.push_back(o.id());
  });
  std::sort(live_.begin(), live_.end());
}

std::optional<std::string> UnpromptedPaintWatch::after(const engine::Runtime& rt,
                                                       const SceneView& view) {
  std::optional<std::string> found;
  if (!rt.pointerHeld()) {
    eachTarget(view, [&](const engine::GameObject& o, const engine::Collider& c) {
      if (!found && !c.enabled() && std::binary_search(live_.begin(), live_.end(), o.id())) {
        found = o.name();
      }
    });
  }
  note(view);
  return found;
}

}  // namespace makeover::driver
