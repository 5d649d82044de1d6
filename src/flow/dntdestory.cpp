/*
 * Asks the runtime at setup to keep its object across scene loads.
 */
#include "flow/dntdestory.hpp"

#include "platform/class_registry.hpp"
#include "platform/runtime.hpp"

namespace makeover {

void dntdestory::onSetup() {
  runtime().keepAcrossLoads(gameObject());
}

void dntdestory::registerClass(engine::ClassRegistry& registry) {
  registry.add<dntdestory>("dntdestory");
}

}  // namespace makeover
