#include "makeup/core/makeup_classes.hpp"

#include "makeup/core/eyelens.hpp"
#include "makeup/core/modleonemanager.hpp"
#include "makeup/core/mone_drag.hpp"
#include "makeup/core/powder_step.hpp"
#include "makeup/core/stroke_step.hpp"

namespace makeover {

void registerMakeupClasses(engine::ClassRegistry& registry) {
  modleonemanager::registerClass(registry);
  MoneDrag::registerClass(registry);
  eyelens::registerClass(registry);
  StrokeStep::registerClasses(registry);
  PowderStep::registerClasses(registry);
}

}  // namespace makeover
