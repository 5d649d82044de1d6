#pragma once
// Registers the flow and shell behaviours: the launch scene's controller, the shared buttons,
// the persistent object, the sprite fitted to the screen, the scale-tween sample and the
// portrait dressed as the chosen model.

namespace engine {
class ClassRegistry;
}

namespace makeover {

void registerFlowClasses(engine::ClassRegistry& registry);

}  // namespace makeover
