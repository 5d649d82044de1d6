/*
 * Runs the launch scene from a timed bar to the menu, and from the play button to the selection
 * scene.
 */
#include "flow/launch_screen.hpp"

#include "flow/loading_overlay.hpp"
#include "flow/scene_plan.hpp"
#include "platform/class_registry.hpp"
#include "platform/runtime.hpp"

namespace makeover {

namespace {
constexpr double kLoadingBarSeconds = 3.0;
}  // namespace

void LaunchScreen::onSetup() {
  // Passing this as the owner drops the callback if the screen is destroyed first, so the captured
  // pointer is not used after that.
  fillToFull(*this, *loadingBar, kLoadingBarSeconds, [this] {
    loadingPanel->setActive(false);
    mainMenu->setActive(true);
  });
}

void LaunchScreen::startPlaying() {
  playClick->play();
  runtime().loadScene(scenes::kSelection);
}

void LaunchScreen::registerClass(engine::ClassRegistry& registry) {
  registry.add<LaunchScreen>("loadingscene")
      .field("bartofill", &LaunchScreen::loadingBar)
      .field("mainmenu", &LaunchScreen::mainMenu)
      .field("loadingscreen", &LaunchScreen::loadingPanel)
      .field("play", &LaunchScreen::playClick)
      .method("playbtn", &LaunchScreen::startPlaying);
}

}  // namespace makeover
