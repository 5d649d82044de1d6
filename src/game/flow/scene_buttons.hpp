#pragma once
// The buttons a scene shares: back to the selection scene and the sound toggle, and the scene's
// loading overlay, which the foundation scene fills before it loads the model's scene. Both
// buttons click through the audio source on the scene's active object named "btnsounds".

#include "platform/assets.hpp"
#include "platform/behaviour.hpp"
#include "platform/game_object.hpp"

namespace engine {
class ClassRegistry;
}

namespace makeover {

class SceneButtons : public engine::Behaviour {
 public:
  engine::ObjectRef soundButton;  // its interface image shows the sound state
  engine::ImageRef soundOnPicture;
  engine::ImageRef soundOffPicture;
  engine::ObjectRef overlay;      // the overlay, hidden until a scene change starts
  engine::ObjectRef overlayFill;  // carries the overlay's fill image

  // Back button: loads the selection scene at once; the chosen model stays.
  void backToSelection();
  // Sound button: turns the global audio pause on or off.
  void toggleSound();

  // The sound button shows whether sound is on from the scene's start: a launch may start
  // with it off, as the parents' corner left it, and an earlier scene may have paused it.
  void onEnabled() override;

  static void registerClass(engine::ClassRegistry& registry);

 private:
  // Starts the click; a scene without "btnsounds" gets a logged error and no click, and the
  // button still does its work.
  void playClick();
  void showSoundState();
};

}  // namespace makeover
