#pragma once
// A button that covers a piece of content until the player has watched a rewarded advert to the
// end. The unlock is remembered in the stored settings under the button's own key, so an
// unlocked button stays gone in later scenes and runs.

#include <string>

#include "platform/behaviour.hpp"

namespace engine {
class ClassRegistry;
}

namespace makeover {

class RewardedUnlockButton : public engine::Behaviour {
 public:
  std::string unlockKey;  // the key of this unlock in the stored settings

  // Asks for a rewarded advert; `reward` receives its outcome.
  void showRewardedAdvert();
  // Stores the unlock and removes the button when the advert was watched to the end.
  void rewardedAdvertEnded(bool earned);

  void onSetup() override;

  static void registerClass(engine::ClassRegistry& registry);
};

}  // namespace makeover
