#pragma once
// An advertising package driven by a script: records every request, answers readiness queries
// from its knobs, and delivers advert callbacks at the next pump(), one frame later, the way a
// real package answers asynchronously. App-state notices are emitted on demand.

#include <functional>
#include <map>
#include <vector>

#include "platform/services/advertising.hpp"

namespace engine {

class ScriptedAdvertising final : public Advertising {
 public:
  // Script.
  bool initialized = true;          // isInitialized() answers this once initialize() was called
  bool rewardedOutcome = true;      // what a rewarded advert requested now will report
  bool consentClosesAtOnce = true;  // when false, the popup stays open until closeConsent()
  bool appOpenReady = false;

  void initialize() override { ++initCalls_; }
  bool isInitialized() const override { return initCalls_ > 0 && initialized; }
  void showInterstitial() override { ++interstitials_; }
  void showRewarded(std::function<void(bool earned)> onClosed) override;
  void showBanner(BannerEdge edge) override { banners_.push_back(edge); }
  void hideBanner() override { ++bannerHidden_; }
  void showConsentPopup(std::function<void()> onClosed) override;
  bool isAppOpenAvailable() const override { return appOpenReady; }
  void showAppOpen() override { ++appOpenShown_; }
  int subscribeAppState(std::function<void(AppState)> listener) override;
  void unsubscribeAppState(int id) override { subscribers_.erase(id); }

  // Delivers the callbacks queued before this call; those queued while it runs wait for the
  // next one.
  void pump();
  // Closes the open consent popups; their callbacks arrive at the next pump().
  void closeConsent();
  // Tells the subscribers of the next pump(), in subscription order.
  void emitAppState(AppState state);

  // Record.
  int initCalls() const { return initCalls_; }
  int consentShown() const { return consentShown_; }
  const std::vector<BannerEdge>& banners() const { return banners_; }
  int bannerHidden() const { return bannerHidden_; }
  int interstitials() const { return interstitials_; }
  int rewardedRequests() const { return rewardedRequests_; }
  int appOpenShown() const { return appOpenShown_; }
  int subscriberCount() const { return static_cast<int>(subscribers_.size()); }

 private:
  int initCalls_ = 0;
  int consentShown_ = 0;
  std::vector<BannerEdge> banners_;
  int bannerHidden_ = 0;
  int interstitials_ = 0;
  int rewardedRequests_ = 0;
  int appOpenShown_ = 0;

  std::vector<std::function<void()>> queued_;
  std::vector<std::function<void()>> openConsent_;
  std::map<int, std::function<void(AppState)>> subscribers_;
  int nextSubscriber_ = 1;
};

}  // namespace engine
