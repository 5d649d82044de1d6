/*
 * Gives a scene its return and sound buttons under the registered class name "Uibtns". Both
 * handlers call playClick before their own work: one loads the selection scene, the other flips
 * the global audio pause and changes the picture on sounfbtn.
 */
#include "flow/uibtns.hpp"

#include <stdexcept>

#include "flow/scene_plan.hpp"
#include "platform/audio_source.hpp"
#include "platform/class_registry.hpp"
#include "platform/runtime.hpp"
#include "platform/ui.hpp"

namespace makeover {

namespace {
constexpr const char* kClickSoundObject = "btnsounds";
}  // namespace

void Uibtns::playClick() {
  engine::GameObject* sounds = runtime().findObject(kClickSoundObject);
  auto* click = sounds ? sounds->get<engine::AudioSource>() : nullptr;
  // A missing object and one without an audio source end alike: the error is logged and the caller
  // carries on.
  if (!click) {
    runtime().log().write(std::string("error: Uibtns: no active object named \"") +
                          kClickSoundObject + "\" with an audio source");
    return;
  }
  click->play();
}

void Uibtns::returnToselection() {
  playClick();
  runtime().loadScene(scenes::kSelection);
}

void Uibtns::soundfun() {
  playClick();
  const bool pausing = !runtime().audioPaused();
  runtime().setAudioPaused(pausing);
  // The pause has already been switched by now, so a button without a UiImage throws with the new
  // sound state in force.
  auto* picture = sounfbtn->get<engine::UiImage>();
  if (!picture) throw std::runtime_error("Uibtns: sounfbtn has no UiImage to show the sound state");
  picture->picture = pausing ? offsound : onsound;
}

void Uibtns::registerClass(engine::ClassRegistry& registry) {
  registry.add<Uibtns>("Uibtns")
      .field("sounfbtn", &Uibtns::sounfbtn)
      .field("onsound", &Uibtns::onsound)
      .field("offsound", &Uibtns::offsound)
      .field("loading", &Uibtns::loading)
      .field("loadingFill", &Uibtns::loadingFill)
      .method("returnToselection", &Uibtns::returnToselection)
      .method("soundfun", &Uibtns::soundfun);
}

}  // namespace makeover
