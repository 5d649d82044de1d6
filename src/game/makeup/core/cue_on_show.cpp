/*
 * Makes a single call by name from onSetup(), so target, component and method must match names
 * registered for the target's class, and the method's result is not used.
 */
#include "makeup/core/cue_on_show.hpp"

#include "platform/class_registry.hpp"
#include "platform/runtime.hpp"

namespace makeover {

void CueOnShow::onSetup() {
  runtime().callMethod(*target, component, method, {});
}

void CueOnShow::registerClass(engine::ClassRegistry& registry) {
  registry.add<CueOnShow>("CueOnShow")
      .field("target", &CueOnShow::target)
      .field("component", &CueOnShow::component)
      .field("method", &CueOnShow::method);
}

}  // namespace makeover
