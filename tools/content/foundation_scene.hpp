#pragma once
// Builds the foundation scene from its description: the chosen model (any of the ten, dressed
// at scene start), the foundation bottle with its cream spots, the blending, contour,
// highlighter and blush-on brushes with their layers and dots, the scene's sounds, the back
// and sound buttons and the loading overlay that leads to her makeup scene.

#include "built_scene.hpp"
#include "description.hpp"

namespace makeover::content {

// Throws ContentError when a group holds fewer dots than its step's count, or when a tool
// would touch one of its dots before the child moves it.
BuiltScene buildFoundationScene(const FoundationDescription& foundation, const SoundBank& sounds);

}  // namespace makeover::content
