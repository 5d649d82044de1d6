#pragma once
// The advert façade: the one long-lived object that starts the advertising package, asks once
// for consent, shows the banner, answers the app's return to the foreground with an app-open
// advert, and shows interstitials for the scene controllers. Any second façade stands down and
// destroys itself.

#include "platform/behaviour.hpp"
#include "platform/sequence.hpp"
#include "platform/services/advertising.hpp"

namespace engine {
class ClassRegistry;
class Runtime;
}  // namespace engine

namespace makeover {

class AdvertFacade : public engine::Behaviour {
 public:
  // The façade living in `runtime`; when there is none, a bare one (no banner) is created on a
  // new object of its own, which then starts the package like any other façade.
  static AdvertFacade& instance(engine::Runtime& runtime);

  bool showsBanner = false;
  bool bannerOnTop = false;

  void showInterstitial();
  // The façade grants nothing for a rewarded advert: CloseMethod ignores the result.
  void showRewardedVideo();
  void rewardedVideoClosed(bool result);
  void showBanner();
  void removeBanner();
  // Shows the consent popup until it has been closed once on this device.
  void openConsentWindow();
  void consentPopupClosed();
  void appStateChanged(engine::AppState state);

  void onCreate() override;
  void onUpdate() override;
  void onDestroy() override;

  static void registerClass(engine::ClassRegistry& registry);

 private:
  engine::Sequence startUp();
  engine::Advertising* ads() const;

  bool startedUp = false;        // the start-up sequence has been started
  int appStateSubscription = 0;  // 0: not subscribed
};

}  // namespace makeover
