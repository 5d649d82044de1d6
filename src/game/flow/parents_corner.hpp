#pragma once
// The parents' corner on the main menu, behind the parental gate: adverts off, sound and
// reminders on or off, the voices', the effects' and the music's volumes (each stored,
// player_switches.hpp); her looks have a part of their own (GrownupsLooks). The sound switch also
// pauses or resumes every sound at once; a volume takes effect at once. Each switch shows its state
// by its picture; of a volume's three buttons (off, low, high) the chosen one shows its child 0.
// The language button goes round the languages of the words a parent reads. The tools'
// switches (tool_side.hpp): left hand, little fingers.

#include "flow/player_switches.hpp"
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
  engine::ObjectRef voicesLevels;  // children 0 to 2: the off, low and high buttons
  engine::ObjectRef effectsLevels;
  engine::ObjectRef musicLevels;
  engine::Ref<engine::UiImage> remindersSwitch;
  engine::Ref<engine::UiImage> leftHandSwitch;       // the tools for a left hand
  engine::Ref<engine::UiImage> littleFingersSwitch;  // the tools' tips reach further
  engine::ImageRef switchOn;
  engine::ImageRef switchOff;
  engine::Ref<engine::Text> languageName;  // the language of the words, in its own words

  // Shows the panel's switches as things stand now.
  void onEnabled() override;

  // Bound to the panel's buttons.
  void toggleAdverts();
  void toggleSound();
  void setVoices(int level);  // 0 off, 1 low, 2 high
  void setEffects(int level);
  void setMusic(int level);
  void nextLanguage();
  void toggleReminders();
  // Each takes effect from the next scene on: the corner lies on the launch scene, which has
  // no tools.
  void toggleLeftHand();
  void toggleLittleFingers();
  void close();

  static void registerClass(engine::ClassRegistry& registry);

 private:
  void setLevel(engine::AudioGroup group, int level);
  void flip(PlayerSwitch which);  // stores the switch the other way
  void showState();
};

}  // namespace makeover
