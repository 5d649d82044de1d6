/*
 * Plays back recorded advert answers and callbacks without showing an advert. The show calls only
 * store their closing function under a running number, and deliver() calls it when the recorded
 * frame is reached. begin() must come first, because show calls made before it are dropped without
 * their function being called. Requests must come in the recorded order for the numbers to match.
 */
#include "platform/services/replayed_advertising.hpp"

#include <string>
#include <utility>

#include "platform/services/recording_advertising.hpp"

namespace engine {

void ReplayedAdvertising::begin() {
  begun_ = true;
  rewardedAsked_ = 0;
  consentAsked_ = 0;
  rewarded_.clear();
  consent_.clear();
}

bool ReplayedAdvertising::isInitialized() const {
  // An answer that is no boolean counts as false, although true is passed along with the question.
  const nlohmann::json a = answers_.answer(advert_record::kInitialized, true);
  return a.is_boolean() && a.get<bool>();
}

bool ReplayedAdvertising::isAppOpenAvailable() const {
  const nlohmann::json a = answers_.answer(advert_record::kAppOpenAvailable, false);
  return a.is_boolean() && a.get<bool>();
}

void ReplayedAdvertising::showRewarded(std::function<void(bool earned)> onClosed) {
  if (!begun_) return;
  rewarded_[++rewardedAsked_] = std::move(onClosed);
}

void ReplayedAdvertising::showConsentPopup(std::function<void()> onClosed) {
  if (!begun_) return;
  consent_[++consentAsked_] = std::move(onClosed);
}

int ReplayedAdvertising::subscribeAppState(std::function<void(AppState)> listener) {
  const int id = nextListener_++;
  listeners_.emplace(id, std::move(listener));
  return id;
}

// Runs the callbacks due up to and including `frame`. The loop stops at the first later one, so
// callbacks_ must be in frame order.
void ReplayedAdvertising::deliver(std::uint64_t frame) {
  while (nextCallback_ < callbacks_.size() && callbacks_[nextCallback_].frame <= frame) {
    const PlayRecord::Callback c = callbacks_[nextCallback_++];
    // A missing or malformed number becomes 0, which matches no request, as numbering starts at 1.
    const auto request = [&c]() -> std::uint64_t {
      return c.value.is_object() && c.value.contains("request") &&
                     c.value["request"].is_number_unsigned()
                 ? c.value["request"].get<std::uint64_t>()
                 : 0;
    };
    if (c.kind == advert_record::kRewarded) {
      const auto it = rewarded_.find(request());
      if (it == rewarded_.end()) continue;
      // Taken out of the map before the call, so the function runs once and may itself ask for
      // another advert.
      auto onClosed = std::move(it->second);
      rewarded_.erase(it);
      const bool earned = c.value.contains("earned") && c.value["earned"].is_boolean() &&
                          c.value["earned"].get<bool>();
      if (onClosed) onClosed(earned);
    } else if (c.kind == advert_record::kConsent) {
      const auto it = consent_.find(request());
      if (it == consent_.end()) continue;
      auto onClosed = std::move(it->second);
      consent_.erase(it);
      if (onClosed) onClosed();
    } else if (c.kind == advert_record::kAppState && c.value.is_string()) {
      // A string other than the Background name is read as Foreground.
      const AppState state = c.value.get<std::string>() == appStateName(AppState::Background)
                                 ? AppState::Background
                                 : AppState::Foreground;
      const auto listeners = listeners_;
      for (const auto& [id, each] : listeners) {
        if (listeners_.contains(id) && each) each(state);
      }
    }
  }
}

}  // namespace engine
