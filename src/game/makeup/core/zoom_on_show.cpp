/*
 * Starts two tweens of equal length on the target at setup, one for its scale and one for its
 * local position, with the values held in the registered fields.
 */
#include "makeup/core/zoom_on_show.hpp"

#include <algorithm>

#include "platform/class_registry.hpp"
#include "platform/runtime.hpp"

namespace makeover {

void ZoomOnShow::onSetup() {
  // The target must be set before setup, as it is dereferenced at once.
  engine::GameObject& t = *target;
  // Stated as the zoom begins (see ModelSceneController::zoomOntoRightEye).
  runtime().setGreatestZoom(t, std::max(scale, runtime().greatestZoom(t)));
  runtime().tweens().scale(t, engine::Vec3{scale, scale, scale}, seconds);
  runtime().tweens().moveLocal(t, position, seconds);
}

void ZoomOnShow::registerClass(engine::ClassRegistry& registry) {
  registry.add<ZoomOnShow>("ZoomOnShow")
      .field("target", &ZoomOnShow::target)
      .field("scale", &ZoomOnShow::scale)
      .field("position", &ZoomOnShow::position)
      .field("seconds", &ZoomOnShow::seconds);
}

}  // namespace makeover
