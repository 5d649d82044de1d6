/*
 * Ties a button's visibility to one stored setting. Setup hides the button when the setting
 * already holds the unlocked value; otherwise it wires the press to a rewarded advert, whose
 * outcome comes back to rewardedAdvertEnded, and an earned one writes the value that setup looks
 * for.
 */
#include "services/rewarded_unlock_button.hpp"

#include <stdexcept>

#include "platform/class_registry.hpp"
#include "platform/game_object.hpp"
#include "platform/runtime.hpp"
#include "platform/ui.hpp"

namespace makeover {

namespace {
constexpr const char* kUnlocked = "ok";
}  // namespace

void RewardedUnlockButton::onSetup() {
  // An empty key stops setup with an error, since buttons without a key would all share one stored
  // unlock.
  if (unlockKey.empty())
    throw std::runtime_error(gameObject().name() + ": the unlock button has no key");
  if (runtime().settings().get(unlockKey) == kUnlocked) {
    gameObject().setActive(false);
    return;
  }
  auto& button = gameObject().require<engine::Button>("button");
  // Earlier listeners are dropped, so running setup again does not make one press ask for two
  // adverts.
  button.clearListeners();
  button.addListener(whileAlive("showRewardedAdvert", [this] { showRewardedAdvert(); }));
  runtime().log().write("addlistner");
}

void RewardedUnlockButton::showRewardedAdvert() {
  engine::Advertising* ads = runtime().services().ads;
  if (!ads) return;
  ads->showRewarded(
      whileAlive("rewardedAdvertEnded", [this](bool earned) { rewardedAdvertEnded(earned); }));
}

void RewardedUnlockButton::rewardedAdvertEnded(bool earned) {
  // An advert that was not earned stores nothing and leaves the button in place for another try.
  if (!earned) return;
  runtime().settings().set(unlockKey, kUnlocked);
  gameObject().setActive(false);
}

void RewardedUnlockButton::registerClass(engine::ClassRegistry& registry) {
  registry.add<RewardedUnlockButton>("rewardedvideoAdd")
      .field("UniqueId", &RewardedUnlockButton::unlockKey)
      .method("rewAd", &RewardedUnlockButton::showRewardedAdvert)
      .method("reward", &RewardedUnlockButton::rewardedAdvertEnded);
}

}  // namespace makeover
