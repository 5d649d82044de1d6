#pragma once
// The advertising package as a play record sees it: every request goes on to the package, and
// the recorder learns what the package answered and which callbacks it made, so that a play
// given again gets the same (ReplayedAdvertising). The game's app-state listeners hear the
// package's notices through it, in the order they subscribed.

#include <functional>
#include <map>
#include <string_view>

#include "platform/services/advertising.hpp"

namespace engine {

class PlayRecorder;

// The questions and callbacks of the advertising package in a play record.
namespace advert_record {
inline constexpr std::string_view kInitialized = "ads.initialized";
inline constexpr std::string_view kAppOpenAvailable = "ads.appOpen";
inline constexpr std::string_view kRewarded = "ads.rewarded";  // {"request": n, "earned": bool}
inline constexpr std::string_view kConsent = "ads.consent";    // {"request": n}
inline constexpr std::string_view kAppState = "ads.appState";  // "Background" or "Foreground"
}  // namespace advert_record

class RecordingAdvertising final : public Advertising {
 public:
  explicit RecordingAdvertising(Advertising& package) : package_(package) {}
  // Tells `recorder` from now on (none: nobody).
  void recordInto(PlayRecorder* recorder) { recorder_ = recorder; }

  void initialize() override { package_.initialize(); }
  bool isInitialized() const override;
  void showInterstitial() override { package_.showInterstitial(); }
  void showRewarded(std::function<void(bool earned)> onClosed) override;
  void showBanner(BannerEdge edge) override { package_.showBanner(edge); }
  void hideBanner() override { package_.hideBanner(); }
  void showConsentPopup(std::function<void()> onClosed) override;
  bool isAppOpenAvailable() const override;
  void showAppOpen() override { package_.showAppOpen(); }
  int subscribeAppState(std::function<void(AppState)> listener) override;
  void unsubscribeAppState(int id) override { listeners_.erase(id); }

 private:
  Advertising& package_;
  PlayRecorder* recorder_ = nullptr;
  bool subscribed_ = false;
  std::map<int, std::function<void(AppState)>> listeners_;
  int nextListener_ = 1;
};

}  // namespace engine
