/*
 * Asks the runtime at set-up to carry this behaviour's object over to the scenes loaded later.
 */
#include "flow/keep_across_loads.hpp"

#include "platform/class_registry.hpp"
#include "platform/runtime.hpp"

namespace makeover {

void KeepAcrossLoads::onSetup() {
  runtime().keepAcrossLoads(gameObject());
}

void KeepAcrossLoads::registerClass(engine::ClassRegistry& registry) {
  registry.add<KeepAcrossLoads>("dntdestory");
}

}  // namespace makeover
