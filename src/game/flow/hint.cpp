/*
 * Registers the hint's three settings by name, so that they can be set as fields.
 */
#include "flow/hint.hpp"

#include "platform/class_registry.hpp"

namespace makeover {

void Hint::registerClass(engine::ClassRegistry& registry) {
  registry.add<Hint>("Hint")
      .field("rank", &Hint::rank)
      .field("goals", &Hint::goals)
      .field("atOnce", &Hint::atOnce);
}

}  // namespace makeover
