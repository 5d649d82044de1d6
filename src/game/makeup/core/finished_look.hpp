#pragma once
// The ending of a model's play. The done button frames the finished look with sparkles and a
// fanfare while the model draws back until the whole look shows, from the top of her hair to
// her dress, on the background she earned; a picture of it is saved under a name of its own
// (model and date-time) before any confetti flies over her face; then the confetti and a cheer,
// a toast with a small copy of the picture in a few friendly words, and two large buttons: play
// her again, or choose another model. Pressed again, the done button does nothing: one look,
// one picture.

#include <chrono>
#include <filesystem>
#include <string>

#include "platform/audio_source.hpp"
#include "platform/behaviour.hpp"
#include "platform/game_object.hpp"
#include "platform/sequence.hpp"
#include "platform/ui.hpp"

namespace engine {
class ClassRegistry;
}

namespace makeover {

class FinishedLook : public engine::Behaviour {
 public:
  static constexpr double kDrawBackFor = 0.8;   // the model draws back to show the whole look
  static constexpr double kPictureAfter = 1.0;  // then the picture, the frame and sparkles in it
  static constexpr double kButtonsAfter = 1.0;  // after the picture, the two end buttons grow in
  static constexpr double kButtonsGrowFor = 0.5;
  static constexpr double kConfettiFor = 3.0;  // after the picture, then the poppers stop

  // What the note says where the content has no words for it (grownup_words.hpp).
  static constexpr const char* kSavedWords = "Your picture is saved!";
  static constexpr const char* kNotSavedWords = "Oh no, the picture could not be saved.";

  // Set in the scene.
  engine::ObjectRef button;        // the done button: hidden once pressed
  engine::ObjectRef celebration;   // sparkles round the look: shown at once
  engine::ObjectRef confetti;      // confetti poppers, its children: shown after the picture
  engine::ObjectRef frame;         // the photo frame round the picture: shown
  engine::ObjectRef hideForPhoto;  // buttons kept out of the picture, shown again after it
  engine::ObjectRef note;          // the toast: shown once the picture is saved, or could not be
  engine::Ref<engine::Text> noteText;
  engine::Ref<engine::UiImage> thumbnail;  // in the toast: the picture just saved
  engine::ObjectRef endButtons;            // play again and choose another: grown in last
  engine::Ref<engine::AudioSource> fanfare;
  engine::Ref<engine::AudioSource> cheer;
  std::string pictureName = "makeover";  // the saved pictures' names begin with it
  // The whole look, in the model's frame: the top of her tallest hair, the bottom of her dress
  // and the middle between her sides. The sparkles round her draw back with her.
  engine::ObjectRef model;
  float lookTop = 0;
  float lookBottom = 0;
  float lookMiddle = 0;
  // Canvas pixels of the view's top and bottom edges that the photo frame covers.
  float frameTop = 0;
  float frameBottom = 0;

  // Bound to the done button.
  void celebrate();
  // Bound to the play-again button: her scene from its start.
  void playAgain();

  // "<base>-YYYY-MM-DD-HHMMSS": a new name for every second of the clock.
  static std::string pictureFileName(const std::string& base, std::chrono::sys_seconds at);

  static void registerClass(engine::ClassRegistry& registry);

 private:
  engine::Sequence celebrating();
  void drawBack();
  void savePicture();
  // The record of her makeover, beside its picture, so that she can watch it again.
  void keepRecord(const std::filesystem::path& picture);
  void stopConfetti();

  bool started = false;
};

}  // namespace makeover
