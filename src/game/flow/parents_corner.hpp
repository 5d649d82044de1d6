#pragma once
// The parents' corner on the main menu, behind the parental gate: adverts off (the stored
// setting "adsOff"), sound on or off (the global audio pause), and where the saved pictures
// are. Each switch shows its state by its picture.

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
  static constexpr const char* kAdsOffSetting = "adsOff";

  // Set in the scene.
  engine::Ref<engine::UiImage> advertsSwitch;
  engine::Ref<engine::UiImage> soundSwitch;
  engine::ImageRef switchOn;
  engine::ImageRef switchOff;
  engine::Ref<engine::Text> picturesFolder;  // says where the saved pictures are

  // Shows the panel's switches as things stand now.
  void onEnabled() override;

  // Bound to the panel's buttons.
  void toggleAdverts();
  void toggleSound();
  void close();

  static void registerClass(engine::ClassRegistry& registry);

 private:
  bool advertsOff() const;
  void showState();
};

}  // namespace makeover
