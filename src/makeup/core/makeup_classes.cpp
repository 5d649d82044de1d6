/*
 * Passes one registry on to each behaviour's own registration. Registered names can differ from
 * the C++ ones: ModelSceneController enters itself as "modleonemanager" and NewLens as "eyelens".
 */
#include "makeup/core/makeup_classes.hpp"

#include "makeup/core/model_scene_controller.hpp"
#include "makeup/core/new_lens.hpp"
#include "makeup/core/powder_step.hpp"
#include "makeup/core/stroke_step.hpp"
#include "makeup/core/tool_drag.hpp"

namespace makeover {

void registerMakeupClasses(engine::ClassRegistry& registry) {
  ModelSceneController::registerClass(registry);
  ToolDrag::registerClass(registry);
  NewLens::registerClass(registry);
  StrokeStep::registerClasses(registry);
  PowderStep::registerClasses(registry);
}

}  // namespace makeover
