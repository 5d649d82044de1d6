#pragma once
// Registers the behaviours the built model scenes add to the game's own: the done button's
// celebration (FinishedLook) and the cue that starts something when an object first shows
// (CueOnShow).

namespace engine {
class ClassRegistry;
}

namespace makeover {

void registerLookClasses(engine::ClassRegistry& registry);

}  // namespace makeover
