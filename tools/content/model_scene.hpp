#pragma once
// Builds a model's makeup scene from her description: the portrait with its lens targets, the
// powder step, the two eye chains and the other-makeup chain with their tools, layers, guides
// and dots, the lens tray, the hair and dress choices, the backgrounds, the buttons and the
// done button's celebration.

#include "built_scene.hpp"
#include "description.hpp"

namespace makeover::content {

// Throws ContentError when the description does not fit the game's contact tables.
BuiltScene buildModelScene(const ModelDescription& model, const SoundBank& sounds);

}  // namespace makeover::content
