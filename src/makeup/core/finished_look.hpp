#pragma once
// The done button's celebration: confetti and sparkles round the finished look, a fanfare and
// a cheer, a photo frame; then a picture of the look is saved through the platform's photos
// service, and a note on the screen (and a line in the log) says where it went. Pressed again,
// it does nothing: one look, one picture.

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
  static constexpr double kCheerAfter = 0.4;    // seconds after the fanfare starts
  static constexpr double kPictureAfter = 1.2;  // the frame and confetti are in the picture
  static constexpr double kConfettiFor = 3.0;   // after the picture, then the poppers stop

  // Set in the scene.
  engine::ObjectRef button;            // the done button: hidden once pressed
  engine::ObjectRef celebration;       // confetti poppers and sparkles: shown
  engine::ObjectRef frame;             // the photo frame round the picture: shown
  engine::ObjectRef hideForPhoto;      // buttons kept out of the picture, shown again after it
  engine::ObjectRef note;              // shown once the picture is saved, or could not be
  engine::Ref<engine::Text> noteText;  // says where the picture went
  engine::Ref<engine::AudioSource> fanfare;
  engine::Ref<engine::AudioSource> cheer;
  std::string pictureName = "makeover";  // the saved picture's file name, without extension

  // Bound to the done button.
  void celebrate();

  static void registerClass(engine::ClassRegistry& registry);

 private:
  engine::Sequence celebrating();
  void savePicture();
  void stopConfetti();

  bool started = false;
};

}  // namespace makeover
