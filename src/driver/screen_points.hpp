#pragma once
// Where an object is on the screen: the area it is drawn over, the centre of what catches
// presses for it (engine::pressArea), and a point at which a press really lands on it (nothing
// covers it there).

#include <optional>

#include "platform/math.hpp"
#include "platform/rect.hpp"

namespace engine {
class GameObject;
class PressTargets;
class Runtime;
}  // namespace engine

namespace makeover::driver {

// Screen pixels of a world point, and back (depth 0).
engine::Vec2 worldToScreen(engine::Runtime& runtime, engine::Vec2 world);
engine::Vec2 screenToWorld(engine::Runtime& runtime, engine::Vec2 screen);

// The area its picture or text is drawn over (a sprite's image, an interface image, a text's
// box), in screen pixels (min is the upper left corner); nothing when it draws none. Whether it
// is shown now does not matter, so that a test can measure what waits to be shown.
std::optional<engine::Rect> drawnArea(engine::Runtime& runtime, const engine::GameObject& object);

// The centre of the object's interface image when it sits under a canvas, else of its first
// enabled collider, else its position; in screen pixels.
engine::Vec2 pressCentre(engine::Runtime& runtime, const engine::GameObject& object);

// A point on screen at which a press goes to `object`: its centre when free, else the free
// point of a grid over its area nearest to the centre; nothing when it cannot be reached or is
// too small on screen for a finger (a button shrunk to nothing). `presses` are the scene's at
// this moment.
std::optional<engine::Vec2> reachablePoint(engine::Runtime& runtime,
                                           const engine::PressTargets& presses,
                                           const engine::GameObject& object);

}  // namespace makeover::driver
