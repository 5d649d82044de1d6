#pragma once
// The launch scene's controller: the loading bar fills over 3 s, then the loading panel gives
// way to the main menu, whose play button opens the selection scene.

#include "platform/audio_source.hpp"
#include "platform/behaviour.hpp"
#include "platform/game_object.hpp"

namespace engine {
class ClassRegistry;
}

namespace makeover {

class LaunchScreen : public engine::Behaviour {
 public:
  engine::ObjectRef loadingBar;  // carries the bar's fill image
  engine::ObjectRef mainMenu;
  engine::ObjectRef loadingPanel;
  engine::Ref<engine::AudioSource> playClick;  // the play button's click

  // Bound to the main menu's play button.
  void startPlaying();

  void onSetup() override;

  static void registerClass(engine::ClassRegistry& registry);
};

}  // namespace makeover
