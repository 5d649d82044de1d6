#pragma once
// Registers the model scenes' behaviours: the controller, the tool drag, the lenses, the
// stroke steps of all ten models and the powder step.

namespace engine {
class ClassRegistry;
}

namespace makeover {

void registerMakeupClasses(engine::ClassRegistry& registry);

}  // namespace makeover
