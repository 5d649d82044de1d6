/*
 * Makes the game's behaviour classes known to the engine by passing one registry to the static
 * registration function of each. That of FoundationSounds, for instance, adds the class with its
 * fields and its method under text names, which is how a scene file reaches C++ members. No
 * behaviour is created here. A new class that scene files are to name needs its include and its
 * own call in this list.
 */
#include "game_classes.hpp"

#include "flow/fit_to_screen.hpp"
#include "flow/grownup_text.hpp"
#include "flow/grownup_words.hpp"
#include "flow/hint.hpp"
#include "flow/hint_coach.hpp"
#include "flow/keep_across_loads.hpp"
#include "flow/launch_screen.hpp"
#include "flow/music_cue.hpp"
#include "flow/music_player.hpp"
#include "flow/parental_gate.hpp"
#include "flow/parents_corner.hpp"
#include "flow/portrait_swap.hpp"
#include "flow/scale_tween_sample.hpp"
#include "flow/scene_buttons.hpp"
#include "flow/tool_side.hpp"
#include "foundation/foundation_sounds.hpp"
#include "foundation/foundation_step.hpp"
#include "looks/drag_scroll.hpp"
#include "looks/grownups_looks.hpp"
#include "looks/looks_gallery.hpp"
#include "makeup/core/cue_on_show.hpp"
#include "makeup/core/finished_look.hpp"
#include "makeup/core/model_scene_controller.hpp"
#include "makeup/core/new_lens.hpp"
#include "makeup/core/powder_step.hpp"
#include "makeup/core/stroke_step.hpp"
#include "makeup/core/tool_drag.hpp"
#include "makeup/core/zoom_on_show.hpp"
#include "services/advert_facade.hpp"
#include "services/in_app_update_check.hpp"
#include "services/reminder_scheduler.hpp"
#include "services/rewarded_unlock_button.hpp"
#include "spa/kept_pick.hpp"
#include "spa/spa_controller.hpp"
#include "spa/spa_tool_drag.hpp"
#include "spa/spa_tool_tip.hpp"

namespace makeover {

void registerGameClasses(engine::ClassRegistry& registry) {
  // Services: the advert façade, the rewarded unlock button, reminders, the in-app update.
  AdvertFacade::registerClass(registry);
  RewardedUnlockButton::registerClass(registry);
  ReminderScheduler::registerClass(registry);
  InAppUpdateCheck::registerClass(registry);
  // The launch scene, the parents' corner, the shared buttons and small scene behaviours.
  LaunchScreen::registerClass(registry);
  ParentalGate::registerClass(registry);
  ParentsCorner::registerClass(registry);
  SceneButtons::registerClass(registry);
  KeepAcrossLoads::registerClass(registry);
  MusicPlayer::registerClass(registry);
  MusicCue::registerClass(registry);
  // GrownupsLooks takes its words from this class and watches its version to follow a change of
  // language.
  GrownupWords::registerClass(registry);
  GrownupText::registerClass(registry);
  FitToScreen::registerClass(registry);
  ScaleTweenSample::registerClass(registry);
  PortraitSwap::registerClass(registry);
  Hint::registerClass(registry);
  HintCoach::registerClass(registry);
  ToolSide::registerClass(registry);
  // The spa and the foundation scenes.
  KeptPick::registerClass(registry);
  SpaController::registerClass(registry);
  SpaToolDrag::registerClass(registry);
  SpaToolTip::registerClass(registry);
  // The foundation scene needs both this class and the next: FoundationStep looks for a
  // FoundationSounds at set-up and plays its sounds. Their scene names are "foundationsounds" and
  // "Foundationstep", so a scene file must not use the C++ spelling.
  FoundationSounds::registerClass(registry);
  FoundationStep::registerClass(registry);
  // The model scenes: controller, tool drag, lenses, the stroke and powder steps, the ending.
  ModelSceneController::registerClass(registry);
  // The foundation scene uses this class too: FoundationStep adds it to the blending brush and
  // destroys it on finished tools.
  ToolDrag::registerClass(registry);
  NewLens::registerClass(registry);
  // This class and PowderStep name their function `registerClasses`, so a search for the singular
  // call misses them.
  StrokeStep::registerClasses(registry);
  PowderStep::registerClasses(registry);
  FinishedLook::registerClass(registry);
  LooksGallery::registerClass(registry);
  // ScrollGrip, declared beside DragScroll, has no registration function and so isn't covered by
  // this call.
  DragScroll::registerClass(registry);
  GrownupsLooks::registerClass(registry);
  CueOnShow::registerClass(registry);
  ZoomOnShow::registerClass(registry);
}

}  // namespace makeover
