/*
 * At setup, passes the remembered model to the controller's showPick, not pickModel, so no click
 * sounds and the stored pick is not written again.
 */
#include "spa/kept_pick.hpp"

#include "flow/game_state.hpp"
#include "platform/class_registry.hpp"
#include "spa/spa_controller.hpp"

namespace makeover {

void KeptPick::onSetup() {
  const GameState& state = GameState::instance();
  if (!state.modelPicked) return;
  controller->require<SpaController>("the spa's controller").showPick(state.chosenModel);
}

void KeptPick::registerClass(engine::ClassRegistry& registry) {
  registry.add<KeptPick>("KeptPick").field("controller", &KeptPick::controller);
}

}  // namespace makeover
