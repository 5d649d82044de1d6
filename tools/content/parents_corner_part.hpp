#pragma once
// The parents' corner of the main menu: the cog in the menu's lower left corner, which asks
// the parental gate, and the panel the gate opens over the menu: the adverts, sound and
// reminders switches, the voices', effects' and music's volumes as pictures, where the
// pictures go, and a button to close it. The gate is built here too, over everything.

#include "scene_document.hpp"
#include "scene_parts.hpp"

namespace makeover::content {

// `clicks` carries the click of the gate's keys.
void addParentsCorner(SceneDocument& document, SceneArt& art, SceneObject& canvas,
                      SceneObject& menu, const SceneObject& clicks);

}  // namespace makeover::content
