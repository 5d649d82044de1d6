/*
 * Gathers the registration of the game's behaviours into one call that hands the same registry to
 * the services, flow, spa, foundation, makeup and look groups in turn.
 */
#include "flow/game_classes.hpp"

#include "flow/flow_classes.hpp"
#include "foundation/foundation_classes.hpp"
#include "makeup/core/look_classes.hpp"
#include "makeup/core/makeup_classes.hpp"
#include "services/service_classes.hpp"
#include "spa/spa_classes.hpp"

namespace makeover {

void registerGameClasses(engine::ClassRegistry& registry) {
  registerServiceClasses(registry);
  registerFlowClasses(registry);
  registerSpaClasses(registry);
  registerFoundationClasses(registry);
  registerMakeupClasses(registry);
  registerLookClasses(registry);
}

}  // namespace makeover
