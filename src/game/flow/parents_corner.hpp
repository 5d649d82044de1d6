#pragma once
// The parents' corner on the main menu, behind the parental gate: adverts off, sound, music and
// reminders on or off (each a stored switch, player_switches.hpp), and where the saved pictures
// are. The sound switch also pauses or resumes every sound at once; the music switch stops or
// starts only the music. Each switch shows its state by its picture.

#include "platform/assets.hpp"
#include "platform/behaviour.hpp"
#include "platform/game_object.hpp"
#include "platform/ui.hpp"

namespace engine {
class ClassRegistry;
}

namespace makeover {

class ParentsCorner : public engine::Behaviour {
 public:
  // Set in the scene.
  engine::Ref<engine::UiImage> advertsSwitch;
  engine::Ref<engine::UiImage> soundSwitch;
  engine::Ref<engine::UiImage> musicSwitch;
  engine::Ref<engine::UiImage> remindersSwitch;
  engine::ImageRef switchOn;
  engine::ImageRef switchOff;
  engine::Ref<engine::Text> picturesFolder;  // says where the saved pictures are

  // Shows the panel's switches as things stand now.
  void onEnabled() override;

  // Bound to the panel's buttons.
  void toggleAdverts();
  void toggleSound();
  void toggleMusic();
  void toggleReminders();
  void close();

  static void registerClass(engine::ClassRegistry& registry);

 private:
  void showState();
};

}  // namespace makeover
