/*
 * Stands between the game and the advertising service, with one façade recorded per runtime.
 * onCreate settles which façade stays, initializes the package and subscribes to app states;
 * onUpdate then waits until the package is ready and starts the start-up sequence once. The calls
 * that show or hide adverts fetch the service anew through ads() and do nothing when there is
 * none, so the game runs the same without advertising.
 */
#include "services/advert_facade.hpp"

#include <vector>

#include "platform/class_registry.hpp"
#include "platform/game_object.hpp"
#include "platform/runtime.hpp"

namespace makeover {

namespace {

// The settings key that remembers a closed popup. With another key or value, answers already
// stored would no longer be recognised and the popup would show again.
constexpr const char* kConsentKey = "gdrp";
constexpr const char* kConsentGiven = "ok";

// The living façade of each runtime: one in a process, but while a play is given again in a
// runtime of its own. References, so that one reads as empty once the façade (or the whole
// runtime that held it) is gone.
std::vector<engine::Ref<AdvertFacade>>& livingFacades() {
  static std::vector<engine::Ref<AdvertFacade>> facades;
  return facades;
}

AdvertFacade* livingIn(const engine::Runtime& runtime) {
  auto& facades = livingFacades();
  // Empty references go first, because the loop below dereferences each one that is left.
  std::erase_if(facades, [](const engine::Ref<AdvertFacade>& f) { return !f; });
  for (const engine::Ref<AdvertFacade>& f : facades) {
    if (&f->runtime() == &runtime) return f.get();
  }
  return nullptr;
}

// Removes any entry of the same runtime before adding the new one, so a runtime has at most one
// entry. Recording the same façade twice is therefore harmless.
void makeLiving(AdvertFacade& facade) {
  auto& facades = livingFacades();
  std::erase_if(facades, [&facade](const engine::Ref<AdvertFacade>& f) {
    return !f || &f->runtime() == &facade.runtime();
  });
  facades.emplace_back(&facade);
}

}  // namespace

AdvertFacade& AdvertFacade::instance(engine::Runtime& runtime) {
  AdvertFacade* facade = livingIn(runtime);
  if (!facade) {
    facade = &runtime.createObject("ADScript").add<AdvertFacade>();
    // Recorded here as well as in onCreate, so that the next call finds this façade whether or not
    // onCreate has run by then.
    makeLiving(*facade);
  }
  return *facade;
}

engine::Advertising* AdvertFacade::ads() const {
  return runtime().services().ads;
}

void AdvertFacade::onCreate() {
  AdvertFacade* living = livingIn(runtime());
  // A façade that is itself the recorded one passes. Another one leaves before it reaches the
  // package, so initialize and the subscription are not repeated.
  if (living && living != this) {
    // Out of the scene at once; the object itself goes at the end of the frame, since it
    // cannot be freed while its own activation is still running.
    gameObject().setActive(false);
    runtime().destroy(gameObject());
    return;
  }
  makeLiving(*this);
  runtime().keepAcrossLoads(gameObject());
  engine::Advertising* package = ads();
  if (!package) return;
  package->initialize();
  appStateSubscription = package->subscribeAppState(
      whileAlive("appStateChanged", [this](engine::AppState state) { appStateChanged(state); }));
}

void AdvertFacade::onUpdate() {
  // Set before the sequence starts, so later frames stop here. Until the package reports that it
  // is initialized, each frame asks again.
  if (startedUp) return;
  const engine::Advertising* package = ads();
  if (!package || !package->isInitialized()) return;
  startedUp = true;
  startSequence(startUp());
}

engine::Sequence AdvertFacade::startUp() {
  // The popup is not waited for: the banner is requested after the two waits, whether or not the
  // popup has been closed.
  openConsentWindow();
  co_await engine::wait(1.0);
  co_await engine::wait(1.0);
  showBanner();
}

void AdvertFacade::onDestroy() {
  // Zero is also what a façade has that stood down in onCreate or found no package there.
  if (appStateSubscription == 0) return;
  if (engine::Advertising* package = ads()) package->unsubscribeAppState(appStateSubscription);
  appStateSubscription = 0;
}

void AdvertFacade::showInterstitial() {
  if (engine::Advertising* package = ads()) package->showInterstitial();
}

void AdvertFacade::showRewardedVideo() {
  engine::Advertising* package = ads();
  if (!package) return;
  package->showRewarded(
      whileAlive("rewardedVideoClosed", [this](bool earned) { rewardedVideoClosed(earned); }));
}

void AdvertFacade::rewardedVideoClosed(bool /*result*/) {}

void AdvertFacade::showBanner() {
  if (!showsBanner) return;
  if (engine::Advertising* package = ads()) {
    package->showBanner(bannerOnTop ? engine::BannerEdge::Top : engine::BannerEdge::Bottom);
  }
}

void AdvertFacade::removeBanner() {
  if (engine::Advertising* package = ads()) package->hideBanner();
}

void AdvertFacade::openConsentWindow() {
  if (runtime().settings().get(kConsentKey) == kConsentGiven) return;
  engine::Advertising* package = ads();
  if (!package) return;
  package->showConsentPopup(whileAlive("consentPopupClosed", [this] { consentPopupClosed(); }));
}

void AdvertFacade::consentPopupClosed() {
  // Stored on closing, not on opening, so a popup cut off by the end of the program is shown again
  // next time.
  runtime().settings().set(kConsentKey, kConsentGiven);
}

void AdvertFacade::appStateChanged(engine::AppState state) {
  runtime().log().write("App State changed to : " + std::string(engine::appStateName(state)));
  if (state != engine::AppState::Foreground) return;
  if (engine::Advertising* package = ads(); package && package->isAppOpenAvailable()) {
    package->showAppOpen();
  }
}

void AdvertFacade::registerClass(engine::ClassRegistry& registry) {
  registry.add<AdvertFacade>("ADScript")
      .field("isShowBanner", &AdvertFacade::showsBanner)
      .field("isOnTop", &AdvertFacade::bannerOnTop)
      .privateField("check", &AdvertFacade::startedUp)
      .method("ShowIntestitial", &AdvertFacade::showInterstitial)
      .method("ShowRewardedVideo", &AdvertFacade::showRewardedVideo)
      .method("CloseMethod", &AdvertFacade::rewardedVideoClosed)
      .method("ShowBanner", &AdvertFacade::showBanner)
      .method("RemoveBanner", &AdvertFacade::removeBanner)
      .method("OpenConsentWindow", &AdvertFacade::openConsentWindow)
      .method("ConsentPopupClosed", &AdvertFacade::consentPopupClosed);
}

}  // namespace makeover
