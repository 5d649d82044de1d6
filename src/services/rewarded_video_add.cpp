/*
 * Hides its object when the unlock is already stored under UniqueId; otherwise it ties the
 * object's button to a rewarded advert, and reward stores the unlock once the advert is earned.
 */
#include "services/rewarded_video_add.hpp"

#include <stdexcept>

#include "platform/class_registry.hpp"
#include "platform/game_object.hpp"
#include "platform/runtime.hpp"
#include "platform/ui.hpp"

namespace makeover {

namespace {
constexpr const char* kUnlocked = "ok";
}  // namespace

void rewardedvideoAdd::onSetup() {
  if (UniqueId.empty()) throw std::runtime_error("rewardedvideoAdd needs a UniqueId");
  if (runtime().settings().get(UniqueId) == kUnlocked) {
    // Returning here leaves the button's listeners untouched, as the object is no longer shown.
    gameObject().setActive(false);
    return;
  }
  auto* button = gameObject().get<engine::Button>();
  if (!button) throw std::runtime_error("rewardedvideoAdd needs a Button on its own object");
  // Clearing first leaves the listener added below as the one that answers a press.
  button->clearListeners();
  button->addListener([self = engine::Ref<rewardedvideoAdd>(this)] {
    if (rewardedvideoAdd* unlock = self.get()) unlock->rewAd();
  });
  runtime().log().write("addlistner");
}

void rewardedvideoAdd::rewAd() {
  engine::Advertising* ads = runtime().services().ads;
  if (!ads) return;
  // The advert can end after this object is gone, so the callback looks the object up through the
  // reference before it calls reward.
  ads->showRewarded([self = engine::Ref<rewardedvideoAdd>(this)](bool earned) {
    if (rewardedvideoAdd* unlock = self.get()) {
      unlock->runtime().guarded(*unlock, "reward", [unlock, earned] { unlock->reward(earned); });
    }
  });
}

// false leaves both the settings and the object as they were, so the advert can be asked for
// again.
void rewardedvideoAdd::reward(bool check) {
  if (!check) return;
  runtime().settings().set(UniqueId, kUnlocked);
  gameObject().setActive(false);
}

void rewardedvideoAdd::registerClass(engine::ClassRegistry& registry) {
  registry.add<rewardedvideoAdd>("rewardedvideoAdd")
      .field("UniqueId", &rewardedvideoAdd::UniqueId)
      .method("rewAd", &rewardedvideoAdd::rewAd)
      .method("reward", &rewardedvideoAdd::reward);
}

}  // namespace makeover
