/*
 * Passes one registry to both foundation behaviours, so a single call registers the step and its
 * sounds.
 */
#include "foundation/foundation_classes.hpp"

#include "foundation/foundation_sounds.hpp"
#include "foundation/foundation_step.hpp"

namespace makeover {

void registerFoundationClasses(engine::ClassRegistry& registry) {
  FoundationSounds::registerClass(registry);
  FoundationStep::registerClass(registry);
}

}  // namespace makeover
