/*
 * Passes one registry on to four behaviours, ZoomOnShow and DragHint among them; each class enters
 * itself, so a new behaviour needs its own line here.
 */
#include "makeup/core/look_classes.hpp"

#include "makeup/core/cue_on_show.hpp"
#include "makeup/core/drag_hint.hpp"
#include "makeup/core/finished_look.hpp"
#include "makeup/core/zoom_on_show.hpp"

namespace makeover {

void registerLookClasses(engine::ClassRegistry& registry) {
  FinishedLook::registerClass(registry);
  CueOnShow::registerClass(registry);
  ZoomOnShow::registerClass(registry);
  DragHint::registerClass(registry);
}

}  // namespace makeover
