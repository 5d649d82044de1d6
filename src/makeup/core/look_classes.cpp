#include "makeup/core/look_classes.hpp"

#include "makeup/core/cue_on_show.hpp"
#include "makeup/core/finished_look.hpp"

namespace makeover {

void registerLookClasses(engine::ClassRegistry& registry) {
  FinishedLook::registerClass(registry);
  CueOnShow::registerClass(registry);
}

}  // namespace makeover
