#pragma once
// Builds the launch scene: the loading panel with its bar and a friendly picture, the main
// menu with its title and play button, the click sound and the advert façade, which live
// across scene loads.

#include "built_scene.hpp"
#include "description.hpp"
#include "word_tables.hpp"

namespace makeover::content {

BuiltScene buildLaunchScene(const LaunchDescription& launch, const SoundBank& sounds,
                            const WordTables& words);

}  // namespace makeover::content
