/*
 * Shows the main menu in place of the loading screen once a three-second fill has finished. The
 * swap is a callback given to fillToFull with this object as owner, so it is dropped if the object
 * is destroyed first. playbtn plays its sound and asks for the selection scene.
 */
#include "flow/loadingscene.hpp"

#include "flow/loading_overlay.hpp"
#include "flow/scene_plan.hpp"
#include "platform/class_registry.hpp"
#include "platform/runtime.hpp"

namespace makeover {

namespace {
constexpr double kLoadingBarSeconds = 3.0;
}  // namespace

void loadingscene::onSetup() {
  fillToFull(*this, *bartofill, kLoadingBarSeconds, [this] {
    loadingscreen->setActive(false);
    mainmenu->setActive(true);
  });
}

void loadingscene::playbtn() {
  play->play();
  runtime().loadScene(scenes::kSelection);
}

void loadingscene::registerClass(engine::ClassRegistry& registry) {
  registry.add<loadingscene>("loadingscene")
      .field("bartofill", &loadingscene::bartofill)
      .field("mainmenu", &loadingscene::mainmenu)
      .field("loadingscreen", &loadingscene::loadingscreen)
      .field("play", &loadingscene::play)
      .method("playbtn", &loadingscene::playbtn);
}

}  // namespace makeover
