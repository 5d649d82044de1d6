/*
 * Runs the ending as one timed sequence. celebrate() changes the screen at once, starts the
 * draw-back tweens and hands over to celebrating(), which waits, saves the picture, and then
 * brings in the confetti and the end buttons. savePicture() also stores the play record beside the
 * picture, prunes old looks and fills the toast, whether or not saving worked. The order matters:
 * what must stay out of the picture is hidden before it and shown after it.
 */
#include "makeup/core/finished_look.hpp"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "flow/grownup_words.hpp"
#include "flow/scene_plan.hpp"
#include "looks/kept_looks.hpp"
#include "looks/makeover_recording.hpp"
#include "platform/camera.hpp"
#include "platform/class_registry.hpp"
#include "platform/particle_effect.hpp"
#include "platform/play_recorder.hpp"
#include "platform/runtime.hpp"
#include "platform/services/wall_clock.hpp"
#include "platform/tweens.hpp"

namespace makeover {

void FinishedLook::celebrate() {
  // Set on the first press and not cleared in this class; loading the scene again is what brings a
  // fresh ending.
  if (started) return;
  started = true;
  button->setActive(false);
  hideForPhoto->setActive(false);
  frame->setActive(true);
  celebration->setActive(true);
  drawBack();
  startSequence(celebrating());
}

void FinishedLook::drawBack() {
  // Without a model or a measured height the look stays where it is; this also keeps the division
  // below from dividing by zero.
  if (!model || lookTop <= lookBottom) return;
  // Between the frame's top and bottom bands on this screen, her look fills the height, her
  // dress's hem on the bottom band; never larger than she stands.
  const engine::Camera& camera = runtime().camera();
  const float unitsPerCanvasPixel = camera.canvasScale() / camera.pixelsPerUnit();
  const float half = camera.halfSize().y;
  const float top = half - frameTop * unitsPerCanvasPixel;
  const float bottom = -half + frameBottom * unitsPerCanvasPixel;
  // With half = 5 and bands of 0.5 units, top is 4.5 and bottom -4.5; a look from -6 to 6 gets the
  // scale 9 / 12 = 0.75. The cap of 1 leaves a smaller look at its own size.
  const float scale = std::min(1.0f, (top - bottom) / (lookTop - lookBottom));
  // Both offsets use the scaled look: her middle comes to x = 0 and her hem to the bottom band. In
  // the example above y is -4.5 + 6 * 0.75 = 0.
  const engine::Vec3 at{-lookMiddle * scale, bottom - lookBottom * scale, 0};
  for (engine::GameObject* o : {model.get(), celebration.get()}) {
    if (!o) continue;
    runtime().tweens().moveLocal(*o, at, kDrawBackFor);
    runtime().tweens().scale(*o, scale, kDrawBackFor);
  }
}

engine::Sequence FinishedLook::celebrating() {
  fanfare->play();
  // Has to stay longer than kDrawBackFor (1.0 against 0.8 seconds), or the picture would catch the
  // model still moving.
  co_await engine::wait(kPictureAfter);
  savePicture();
  confetti->setActive(true);
  cheer->play();
  hideForPhoto->setActive(true);
  co_await engine::wait(kButtonsAfter);
  endButtons->setActive(true);
  // Shrunk to nothing first, so that the tween grows the buttons from zero.
  endButtons->setLocalScale({0, 0, 0});
  runtime().tweens().scale(*endButtons, 1.0f, kButtonsGrowFor);
  // kConfettiFor counts from the picture, and kButtonsAfter of it has already passed: 3.0 - 1.0
  // leaves 2.0 seconds. It must not be the smaller of the two.
  co_await engine::wait(kConfettiFor - kButtonsAfter);
  stopConfetti();
}

std::string FinishedLook::pictureFileName(const std::string& base, std::chrono::sys_seconds at) {
  std::string stamp = engine::dateTimeText(at, '-');  // YYYY-MM-DD-HH:MM:SS
  // Colons are not allowed in Windows file names, so 13:07:09 becomes 130709. The stamp runs from
  // year to second, so names with the same base sort by time.
  std::erase(stamp, ':');
  return base + "-" + stamp;
}

// Every way to fail, a missing service or a failed save, leaves saved false and is logged; the
// toast comes up in either case and only its words and the thumbnail differ.
void FinishedLook::savePicture() {
  // The words are for a child: where the file went is for the log and the parents' corner.
  bool saved = false;
  std::filesystem::path where;
  if (engine::Photos* photos = runtime().services().photos) {
    std::string error;
    const std::string name = pictureFileName(pictureName, runtime().services().clock->nowLocal());
    if (auto file = photos->saveFrame(name, error)) {
      saved = true;
      where = *file;
      runtime().log().write("The finished look was saved to " + where.string());
      // A photos service that keeps no file (a test's recorder) has nothing to keep a record
      // beside, nor looks to prune.
      std::error_code ec;
      // Asks the disk and not the service whether there is a file.
      if (std::filesystem::is_regular_file(where, ec)) {
        keepRecord(where);
        // Pruning here keeps the folder within its limit even if the gallery is never opened.
        KeptLooks(photos->folder()).prune(runtime().log());
      }
    } else {
      runtime().log().write("error: the finished look could not be saved: " + error);
    }
  } else {
    runtime().log().write("error: the finished look could not be saved: no photos service");
  }
  note->setActive(true);
  noteText->text = GrownupWords::instance(runtime()).text(
      saved ? "pictureSaved" : "pictureNotSaved", saved ? kSavedWords : kNotSavedWords);
  thumbnail->gameObject().setActive(saved);
  if (saved) {
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(where, ec);
    auto picture = std::make_shared<engine::Image>();
    picture->name = "saved-picture";
    // Falls back to the path as saved when no absolute one can be worked out.
    picture->file = (ec ? where : absolute).string();
    // The picture is the frame as the screen shows it; its copy keeps its shape, as high as
    // the toast's card holds it.
    const engine::Screen& screen = runtime().screen();
    picture->width = screen.width;
    picture->height = screen.height;
    // The scene sets the height and the width follows from the screen's shape: at a height of 240
    // a 1080 x 1920 screen gives 135. The max avoids dividing by zero.
    thumbnail->size.x = thumbnail->size.y * static_cast<float>(screen.width) /
                        static_cast<float>(std::max(screen.height, 1));
    thumbnail->picture = picture;
  }
}

// The picture is already saved by now, so a failure here is only logged and costs the replay, not
// the look. A run without a recorder skips this silently.
void FinishedLook::keepRecord(const std::filesystem::path& picture) {
  engine::PlayRecorder* recorder = runtime().recorder();
  if (!recorder) return;
  std::string why;
  // The model's number is its scene's distance from the first model scene; LookReplay::model()
  // reads it back under the same key.
  const int model = runtime().sceneIndex() - scenes::modelScene(0);
  const auto record = recorder->recordSoFar({{"model", model}}, why);
  if (!record) {
    runtime().log().write("The makeover cannot be played again: " + why);
    return;
  }
  // The name has to come from recordBeside(), since KeptLooks::list() looks for the record under
  // that name.
  const std::filesystem::path file = recordBeside(picture);
  if (auto failed = engine::writePlayRecord(file, *record)) {
    runtime().log().write("error: the makeover's record could not be saved to " + file.string() +
                          ": " + *failed);
  } else {
    runtime().log().write("The makeover's record was saved to " + file.string());
  }
}

void FinishedLook::playAgain() {
  if (engine::GameObject* clicks = runtime().findObject("btnsounds")) {
    if (auto* click = clicks->get<engine::AudioSource>()) click->play();
  }
  // Loading the scene from itself is also what makes makeoverRecording() begin a new record.
  runtime().loadScene(runtime().sceneIndex());
}

void FinishedLook::stopConfetti() {
  for (engine::GameObject* popper : confetti->children()) {
    // Children of the confetti object without a particle effect are passed over.
    if (auto* effect = popper->get<engine::ParticleEffect>()) effect->pause();
  }
}

void FinishedLook::registerClass(engine::ClassRegistry& registry) {
  using F = FinishedLook;
  // Scenes set and bind these by name, so the strings must stay in step with them.
  registry.add<F>("FinishedLook")
      .field("button", &F::button)
      .field("celebration", &F::celebration)
      .field("confetti", &F::confetti)
      .field("frame", &F::frame)
      .field("hideForPhoto", &F::hideForPhoto)
      .field("note", &F::note)
      .field("noteText", &F::noteText)
      .field("thumbnail", &F::thumbnail)
      .field("endButtons", &F::endButtons)
      .field("fanfare", &F::fanfare)
      .field("cheer", &F::cheer)
      .field("pictureName", &F::pictureName)
      .field("model", &F::model)
      .field("lookTop", &F::lookTop)
      .field("lookBottom", &F::lookBottom)
      .field("lookMiddle", &F::lookMiddle)
      .field("frameTop", &F::frameTop)
      .field("frameBottom", &F::frameBottom)
      .privateField("started", &F::started)
      .method("celebrate", &F::celebrate)
      .method("playAgain", &F::playAgain);
}

}  // namespace makeover
