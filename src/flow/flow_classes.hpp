#pragma once
// Registers the flow and shell behaviours: the launch scene's controller, the shared buttons,
// the persistent object, the sprite fitted to the screen and the scale-tween sample.

namespace engine {
class ClassRegistry;
}

namespace makeover {

void registerFlowClasses(engine::ClassRegistry& registry);

}  // namespace makeover
