/*
 * Requests are counted at once, while callbacks wait in one queue that pump() runs in order.
 * Consent callbacks may first wait in a second list until closeConsent() moves them over.
 */
#include "platform/services/scripted_advertising.hpp"

#include <utility>

namespace engine {

void ScriptedAdvertising::showRewarded(std::function<void(bool earned)> onClosed) {
  ++rewardedRequests_;
  if (!onClosed) return;
  // The outcome is copied here, so changing rewardedOutcome before pump() does not alter this
  // request.
  queued_.push_back(
      [onClosed = std::move(onClosed), earned = rewardedOutcome] { onClosed(earned); });
}

void ScriptedAdvertising::showConsentPopup(std::function<void()> onClosed) {
  ++consentShown_;
  if (!onClosed) return;
  if (consentClosesAtOnce) {
    queued_.push_back(std::move(onClosed));
  } else {
    openConsent_.push_back(std::move(onClosed));
  }
}

int ScriptedAdvertising::subscribeAppState(std::function<void(AppState)> listener) {
  const int id = nextSubscriber_++;
  subscribers_.emplace(id, std::move(listener));
  return id;
}

void ScriptedAdvertising::pump() {
  // Swapped out first, so a callback that queues another does not grow the vector being looped
  // over.
  for (auto& callback : std::exchange(queued_, {})) callback();
}

void ScriptedAdvertising::closeConsent() {
  for (auto& callback : std::exchange(openConsent_, {})) queued_.push_back(std::move(callback));
}

void ScriptedAdvertising::emitAppState(AppState state) {
  // Subscribers are read at delivery, so one added before pump() is still told.
  queued_.push_back([this, state] {
    // A listener may unsubscribe itself or others: work from a copy, and skip those gone.
    const auto listeners = subscribers_;
    for (const auto& [id, listener] : listeners) {
      if (subscribers_.contains(id) && listener) listener(state);
    }
  });
}

}  // namespace engine
