/*
 * Asks the page through optional hooks on Module whether a scene has arrived; without the hook, it
 * counts as arrived.
 */
#include "platform/sdl/browser/streamed_content.hpp"

#include <emscripten.h>

// clang-format off
EM_JS(int, makeover_scene_arrived, (int index), {
  return Module.sceneArrived ? Module.sceneArrived(index) : 1;
});
EM_JS(void, makeover_waiting_for_content, (int scene), {
  if (Module.waitingForContent) Module.waitingForContent(scene);
});
// clang-format on

namespace engine::sdl::browser {

bool StreamedContent::sceneArrived(int index) {
  return makeover_scene_arrived(index) != 0;
}

void StreamedContent::showWaiting(std::optional<int> scene) {
  // Only a change reaches the page; no scene is sent as -1.
  if (scene == shown_) return;
  shown_ = scene;
  makeover_waiting_for_content(scene.value_or(-1));
}

}  // namespace engine::sdl::browser
