/*
 * Runs an action when a timed image fill completes, with the owner's life deciding whether it
 * still runs.
 */
#include "flow/loading_overlay.hpp"

#include "platform/runtime.hpp"
#include "platform/ui.hpp"

namespace makeover {

void fillToFull(engine::Behaviour& owner, engine::GameObject& fillObject, double seconds,
                std::function<void()> onFilled) {
  auto& image = fillObject.require<engine::UiImage>("interface image to fill");
  owner.runtime().tweens().fill(image, 1.0f, seconds).onComplete(&owner, std::move(onFilled));
}

void fillOverlayThenLoad(engine::Behaviour& owner, engine::GameObject& overlay,
                         engine::GameObject& fillObject, double seconds, int sceneIndex) {
  overlay.setActive(true);
  engine::Runtime& runtime = owner.runtime();
  // Captures the runtime rather than the owner or overlay, and the index by value, since the
  // callback runs after this function has returned.
  fillToFull(owner, fillObject, seconds, [&runtime, sceneIndex] { runtime.loadScene(sceneIndex); });
}

}  // namespace makeover
