/*
 * Handles a scene's back and sound buttons. Each press plays the shared click first, then does its
 * work. The sound picture is chosen from the runtime's pause state, both on enabling and after a
 * toggle, so the class keeps no sound flag of its own.
 */
#include "flow/scene_buttons.hpp"

#include "flow/scene_plan.hpp"
#include "platform/audio_source.hpp"
#include "platform/class_registry.hpp"
#include "platform/runtime.hpp"
#include "platform/ui.hpp"

namespace makeover {

namespace {
constexpr const char* kClickSoundObject = "btnsounds";
}  // namespace

void SceneButtons::playClick() {
  engine::GameObject* sounds = runtime().findObject(kClickSoundObject);
  auto* click = sounds ? sounds->get<engine::AudioSource>() : nullptr;
  // Covers both a missing object and one without an audio source; returning lets the caller go on.
  if (!click) {
    runtime().log().write(std::string("error: Uibtns: no active object named \"") +
                          kClickSoundObject + "\" with an audio source");
    return;
  }
  click->play();
}

void SceneButtons::backToSelection() {
  playClick();
  runtime().loadScene(scenes::kSelection);
}

void SceneButtons::toggleSound() {
  playClick();
  // Changes only the running pause, not the stored Sound switch, so startAsStored still goes by
  // the choice made in the parents' corner.
  runtime().setAudioPaused(!runtime().audioPaused());
  showSoundState();
}

void SceneButtons::onEnabled() {
  // A scene may leave soundButton unset, and then there is no picture to bring up to date.
  if (soundButton) showSoundState();
}

void SceneButtons::showSoundState() {
  soundButton->require<engine::UiImage>("interface image to show the sound state").picture =
      runtime().audioPaused() ? soundOffPicture : soundOnPicture;
}

void SceneButtons::registerClass(engine::ClassRegistry& registry) {
  registry.add<SceneButtons>("Uibtns")
      .field("sounfbtn", &SceneButtons::soundButton)
      .field("onsound", &SceneButtons::soundOnPicture)
      .field("offsound", &SceneButtons::soundOffPicture)
      .field("loading", &SceneButtons::overlay)
      .field("loadingFill", &SceneButtons::overlayFill)
      .method("returnToselection", &SceneButtons::backToSelection)
      .method("soundfun", &SceneButtons::toggleSound);
}

}  // namespace makeover
