#pragma once
// Timed fills: a loading bar or overlay whose interface image fills to 1 over a fixed time, with
// something (the main menu, a scene load) waiting for it to be full. The bar is timed; it
// follows no real loading.

#include <functional>

namespace engine {
class Behaviour;
class GameObject;
}  // namespace engine

namespace makeover {

// Fills the interface image on `fillObject` to 1 over `seconds`; `onFilled` runs when it is
// full, unless `owner` has been destroyed by then. Throws when the object has no image.
void fillToFull(engine::Behaviour& owner, engine::GameObject& fillObject, double seconds,
                std::function<void()> onFilled);

// Shows `overlay`, fills the image on `fillObject` over `seconds` and then loads `sceneIndex`.
void fillOverlayThenLoad(engine::Behaviour& owner, engine::GameObject& overlay,
                         engine::GameObject& fillObject, double seconds, int sceneIndex);

}  // namespace makeover
