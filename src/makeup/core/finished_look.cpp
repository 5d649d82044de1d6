/*
 * Ends a look with one timed sequence: sounds, the picture, then the end of the confetti.
 * celebrate() switches the scene objects and starts celebrating(), which calls savePicture() and
 * stopConfetti() between its waits. The started flag is set before anything else and never cleared
 * here, so a second press returns at once.
 */
#include "makeup/core/finished_look.hpp"

#include "platform/class_registry.hpp"
#include "platform/particle_effect.hpp"
#include "platform/runtime.hpp"

namespace makeover {

void FinishedLook::celebrate() {
  if (started) return;
  started = true;
  button->setActive(false);
  hideForPhoto->setActive(false);
  frame->setActive(true);
  celebration->setActive(true);
  startSequence(celebrating());
}

engine::Sequence FinishedLook::celebrating() {
  fanfare->play();
  co_await engine::wait(kCheerAfter);
  cheer->play();
  // The waits follow one another, so this one is only the difference: 1.2 - 0.4 = 0.8 s, which
  // puts the picture 1.2 s after the fanfare starts.
  co_await engine::wait(kPictureAfter - kCheerAfter);
  savePicture();
  hideForPhoto->setActive(true);
  co_await engine::wait(kConfettiFor);
  stopConfetti();
}

void FinishedLook::savePicture() {
  std::string message;
  // The service pointer may be null; that case, like a failed save, still ends in a note and an
  // error line.
  if (engine::Photos* photos = runtime().services().photos) {
    std::string error;
    if (auto where = photos->saveFrame(pictureName, error)) {
      message = "Saved to " + where->string();
      runtime().log().write("The finished look was saved to " + where->string());
    } else {
      message = "The picture could not be saved: " + error;
      runtime().log().write("error: the finished look could not be saved: " + error);
    }
  } else {
    message = "Pictures cannot be saved here.";
    runtime().log().write("error: the finished look could not be saved: no photos service");
  }
  note->setActive(true);
  noteText->text = message;
}

void FinishedLook::stopConfetti() {
  for (engine::GameObject* popper : celebration->children()) {
    // A child without a particle effect is passed over.
    if (auto* effect = popper->get<engine::ParticleEffect>()) effect->pause();
  }
}

void FinishedLook::registerClass(engine::ClassRegistry& registry) {
  using F = FinishedLook;
  registry.add<F>("FinishedLook")
      .field("button", &F::button)
      .field("celebration", &F::celebration)
      .field("frame", &F::frame)
      .field("hideForPhoto", &F::hideForPhoto)
      .field("note", &F::note)
      .field("noteText", &F::noteText)
      .field("fanfare", &F::fanfare)
      .field("cheer", &F::cheer)
      .field("pictureName", &F::pictureName)
      .privateField("started", &F::started)
      .method("celebrate", &F::celebrate);
}

}  // namespace makeover
