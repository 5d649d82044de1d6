/*
 * Passes one registry to each spa behaviour in turn, including KeptPick, which restores the
 * earlier pick on the selection screen.
 */
#include "spa/spa_classes.hpp"

#include "spa/kept_pick.hpp"
#include "spa/spa_controller.hpp"
#include "spa/spa_tool_drag.hpp"
#include "spa/spa_tool_tip.hpp"

namespace makeover {

void registerSpaClasses(engine::ClassRegistry& registry) {
  KeptPick::registerClass(registry);
  SpaController::registerClass(registry);
  SpaToolDrag::registerClass(registry);
  SpaToolTip::registerClass(registry);
}

}  // namespace makeover
