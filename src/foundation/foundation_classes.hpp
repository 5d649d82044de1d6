#pragma once
// Registers the foundation scene's behaviours: the steps and their sounds.

namespace engine {
class ClassRegistry;
}

namespace makeover {

void registerFoundationClasses(engine::ClassRegistry& registry);

}  // namespace makeover
