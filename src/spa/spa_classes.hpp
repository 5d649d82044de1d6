#pragma once
// Registers the spa scene's behaviours: its controller, the tool drag and the tools' tips.

namespace engine {
class ClassRegistry;
}

namespace makeover {

void registerSpaClasses(engine::ClassRegistry& registry);

}  // namespace makeover
