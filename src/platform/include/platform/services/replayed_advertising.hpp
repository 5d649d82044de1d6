#pragma once
// The advertising package of a play given again: it answers and calls back as the recorded
// play's package did (RecordingAdvertising), at the start of the same frames, and shows
// nothing. Until the play begins (while the scene it started after is set up) it is ready and
// has no app-open advert.

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "platform/play_record.hpp"
#include "platform/recorded_answers.hpp"
#include "platform/services/advertising.hpp"

namespace engine {

class ReplayedAdvertising final : public Advertising {
 public:
  ReplayedAdvertising(std::vector<PlayRecord::Callback> callbacks, RecordedAnswers& answers)
      : callbacks_(std::move(callbacks)), answers_(answers) {}

  // The play begins: requests count from here.
  void begin();
  // Makes the callbacks the record holds for `frame`; called at the frame's start.
  void deliver(std::uint64_t frame);

  void initialize() override {}
  bool isInitialized() const override;
  void showInterstitial() override {}
  void showRewarded(std::function<void(bool earned)> onClosed) override;
  void showBanner(BannerEdge) override {}
  void hideBanner() override {}
  void showConsentPopup(std::function<void()> onClosed) override;
  bool isAppOpenAvailable() const override;
  void showAppOpen() override {}
  int subscribeAppState(std::function<void(AppState)> listener) override;
  void unsubscribeAppState(int id) override { listeners_.erase(id); }

 private:
  std::vector<PlayRecord::Callback> callbacks_;
  std::size_t nextCallback_ = 0;
  RecordedAnswers& answers_;
  bool begun_ = false;
  std::uint64_t rewardedAsked_ = 0;
  std::uint64_t consentAsked_ = 0;
  std::map<std::uint64_t, std::function<void(bool)>> rewarded_;  // by request
  std::map<std::uint64_t, std::function<void()>> consent_;       // by request
  std::map<int, std::function<void(AppState)>> listeners_;
  int nextListener_ = 1;
};

}  // namespace engine
