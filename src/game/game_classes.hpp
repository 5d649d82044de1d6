#pragma once
// Every behaviour class of the game, registered under its own name for the scene files.

namespace engine {
class ClassRegistry;
}

namespace makeover {

void registerGameClasses(engine::ClassRegistry& registry);

}  // namespace makeover
