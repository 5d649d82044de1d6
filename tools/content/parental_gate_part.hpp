#pragma once
// The parental gate of a scene that has something only a parent decides: a cover over the
// whole view, the digits to tap in words, the three marks of what was entered, a keypad of
// nine keys and a close button. Built under `canvas` after everything it must cover. A button
// asks it with listener(gate, "ParentalGate", "open", what to show); code, with
// ParentalGate::inScene.

#include "scene_document.hpp"
#include "scene_parts.hpp"

namespace makeover::content {

// `click` carries the audio source each key clicks with. Returns the object with the gate's
// behaviour.
SceneObject& addParentalGate(SceneDocument& document, SceneArt& art, SceneObject& canvas,
                             const SceneObject& click);

}  // namespace makeover::content
