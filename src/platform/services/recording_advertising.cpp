/*
 * Passes advert calls on to package_ and writes the answers and callbacks into the recorder, if
 * there is one. Plain questions are recorded at once. A popup's result is recorded when it closes,
 * just before the caller hears of it, with the request number that ReplayedAdvertising later uses
 * to find the waiting caller.
 */
#include "platform/services/recording_advertising.hpp"

#include <string>
#include <utility>

#include "platform/play_recorder.hpp"

namespace engine {

bool RecordingAdvertising::isInitialized() const {
  const bool answer = package_.isInitialized();
  if (recorder_) recorder_->answer(advert_record::kInitialized, answer);
  return answer;
}

bool RecordingAdvertising::isAppOpenAvailable() const {
  const bool answer = package_.isAppOpenAvailable();
  if (recorder_) recorder_->answer(advert_record::kAppOpenAvailable, answer);
  return answer;
}

void RecordingAdvertising::showRewarded(std::function<void(bool earned)> onClosed) {
  // Both numbers are taken at the time of asking, since further requests may be made before this
  // one closes. The callback holds `this`, so this object must still exist when the package calls
  // it.
  const std::uint64_t askedIn = recorder_ ? recorder_->begun() : 0;
  const std::uint64_t request = recorder_ ? recorder_->count(advert_record::kRewarded) : 0;
  package_.showRewarded([this, askedIn, request, onClosed = std::move(onClosed)](bool earned) {
    if (recorder_) {
      recorder_->callback(askedIn, advert_record::kRewarded,
                          {{"request", request}, {"earned", earned}});
    }
    if (onClosed) onClosed(earned);
  });
}

void RecordingAdvertising::showConsentPopup(std::function<void()> onClosed) {
  const std::uint64_t askedIn = recorder_ ? recorder_->begun() : 0;
  const std::uint64_t request = recorder_ ? recorder_->count(advert_record::kConsent) : 0;
  package_.showConsentPopup([this, askedIn, request, onClosed = std::move(onClosed)] {
    if (recorder_) recorder_->callback(askedIn, advert_record::kConsent, {{"request", request}});
    if (onClosed) onClosed();
  });
}

int RecordingAdvertising::subscribeAppState(std::function<void(AppState)> listener) {
  // The package is subscribed to once, however many listeners there are; otherwise each state
  // change would be recorded once per listener.
  if (!subscribed_) {
    subscribed_ = true;
    package_.subscribeAppState([this](AppState state) {
      if (recorder_) {
        recorder_->callback(recorder_->begun(), advert_record::kAppState,
                            std::string(appStateName(state)));
      }
      // A listener may unsubscribe itself or others: work from a copy, and skip those gone.
      const auto listeners = listeners_;
      for (const auto& [id, each] : listeners) {
        if (listeners_.contains(id) && each) each(state);
      }
    });
  }
  const int id = nextListener_++;
  listeners_.emplace(id, std::move(listener));
  return id;
}

}  // namespace engine
