#pragma once
// Builds the selection screen and the spa: ten figure buttons with the models' own portraits,
// the spa portrait that wears the chosen model, the six steps' flaws, dots, pimples and hairs
// on the shared face geometry, the seven tools with their tips, the two button panels, the
// shared buttons, the loading overlay and the sounds.

#include <vector>

#include "built_scene.hpp"
#include "description.hpp"

namespace makeover::content {

// Throws ContentError when a step gets fewer dots than it needs, when a tool would touch its
// step's dots before the player moves it, or when stamps cannot cover what a layer shows.
BuiltScene buildSpaScene(const SpaDescription& spa, const std::vector<Model>& models,
                         const SoundBank& sounds);

}  // namespace makeover::content
