/*
 * Hands one registry to eight behaviour classes in turn, and each adds itself to it.
 */
#include "flow/flow_classes.hpp"

#include "flow/fit_to_screen.hpp"
#include "flow/keep_across_loads.hpp"
#include "flow/launch_screen.hpp"
#include "flow/parental_gate.hpp"
#include "flow/parents_corner.hpp"
#include "flow/portrait_swap.hpp"
#include "flow/scale_tween_sample.hpp"
#include "flow/scene_buttons.hpp"

namespace makeover {

// registerGameClasses makes these same eight calls among its own, so a class added or removed here
// needs the same change there for the two lists to agree.
void registerFlowClasses(engine::ClassRegistry& registry) {
  LaunchScreen::registerClass(registry);
  ParentalGate::registerClass(registry);
  ParentsCorner::registerClass(registry);
  SceneButtons::registerClass(registry);
  KeepAcrossLoads::registerClass(registry);
  FitToScreen::registerClass(registry);
  ScaleTweenSample::registerClass(registry);
  PortraitSwap::registerClass(registry);
}

}  // namespace makeover
