/*
 * Runs the adverts from one long-lived object: it initialises the advertising package, polls until
 * the package is ready, then asks for consent and shows the banner. Instance and onCreate share
 * one process-wide reference, and onCreate makes a second façade in the same runtime give way to
 * the first. The callbacks handed to the package hold a reference to the façade and do nothing
 * once it is gone. Where the platform has no package, ads() is null and the advert calls return
 * without effect.
 */
#include "services/ad_script.hpp"

#include "platform/class_registry.hpp"
#include "platform/game_object.hpp"
#include "platform/runtime.hpp"

namespace makeover {

namespace {

constexpr const char* kConsentKey = "gdrp";
constexpr const char* kConsentGiven = "ok";

// The process-wide façade. A reference, so that it reads as empty once the façade (or the
// whole runtime that held it) is gone.
engine::Ref<ADScript>& livingFacade() {
  static engine::Ref<ADScript> facade;
  return facade;
}

// A façade of another runtime does not count as living here, so Instance makes a fresh one and
// onCreate lets it take over the shared reference.
bool livesIn(const ADScript* facade, const engine::Runtime& runtime) {
  return facade && &facade->runtime() == &runtime;
}

}  // namespace

ADScript& ADScript::Instance(engine::Runtime& runtime) {
  ADScript* facade = livingFacade().get();
  if (!livesIn(facade, runtime)) {
    facade = &runtime.createObject("ADScript").add<ADScript>();
    livingFacade() = facade;
  }
  return *facade;
}

engine::Advertising* ADScript::ads() const {
  return runtime().services().ads;
}

void ADScript::onCreate() {
  ADScript* living = livingFacade().get();
  // Comparing with this keeps a façade from destroying itself when the shared reference already
  // points at it.
  if (living && living != this && livesIn(living, runtime())) {
    // Out of the scene at once; the object itself goes at the end of the frame, since it
    // cannot be freed while its own activation is still running.
    gameObject().setActive(false);
    runtime().destroy(gameObject());
    return;
  }
  livingFacade() = this;
  runtime().keepAcrossLoads(gameObject());
  engine::Advertising* package = ads();
  if (!package) return;
  package->initialize();
  appStateSubscription =
      package->subscribeAppState([self = engine::Ref<ADScript>(this)](engine::AppState state) {
        if (ADScript* facade = self.get()) {
          facade->runtime().guarded(*facade, "OnAppStateChanged",
                                    [facade, state] { facade->OnAppStateChanged(state); });
        }
      });
}

void ADScript::onUpdate() {
  if (check) return;
  const engine::Advertising* package = ads();
  if (!package || !package->isInitialized()) return;
  // Set only after the package reports itself initialised, so earlier updates keep polling, and
  // set before the sequence starts, so later updates do not start it again.
  check = true;
  startSequence(startUp());
}

// The two waits put the banner 2.0 after the consent request (1.0 + 1.0). The sequence does not
// wait for the popup to be closed.
engine::Sequence ADScript::startUp() {
  OpenConsentWindow();
  co_await engine::wait(1.0);
  co_await engine::wait(1.0);
  ShowBanner();
}

void ADScript::onDestroy() {
  // 0 stands for no subscription. Resetting the id at the end makes a repeated call return here.
  if (appStateSubscription == 0) return;
  if (engine::Advertising* package = ads()) package->unsubscribeAppState(appStateSubscription);
  appStateSubscription = 0;
}

void ADScript::ShowIntestitial() {
  if (engine::Advertising* package = ads()) package->showInterstitial();
}

void ADScript::ShowRewardedVideo() {
  engine::Advertising* package = ads();
  if (!package) return;
  package->showRewarded([self = engine::Ref<ADScript>(this)](bool earned) {
    if (ADScript* facade = self.get()) facade->CloseMethod(earned);
  });
}

void ADScript::CloseMethod(bool /*result*/) {}

void ADScript::ShowBanner() {
  // The flag also governs direct calls through the registered method, not just the one from
  // startUp.
  if (!isShowBanner) return;
  if (engine::Advertising* package = ads()) {
    package->showBanner(isOnTop ? engine::BannerEdge::Top : engine::BannerEdge::Bottom);
  }
}

void ADScript::RemoveBanner() {
  if (engine::Advertising* package = ads()) package->hideBanner();
}

void ADScript::OpenConsentWindow() {
  if (runtime().settings().get(kConsentKey) == kConsentGiven) return;
  engine::Advertising* package = ads();
  if (!package) return;
  package->showConsentPopup([self = engine::Ref<ADScript>(this)] {
    if (ADScript* facade = self.get()) {
      facade->runtime().guarded(*facade, "ConsentPopupClosed",
                                [facade] { facade->ConsentPopupClosed(); });
    }
  });
}

// Stores the value that OpenConsentWindow compares against, so later calls return before they ask
// the package for a popup.
void ADScript::ConsentPopupClosed() {
  runtime().settings().set(kConsentKey, kConsentGiven);
}

// Logs each change it receives, but asks for an app-open advert only on Foreground and only when
// the package has one available.
void ADScript::OnAppStateChanged(engine::AppState state) {
  runtime().log().write("App State changed to : " + std::string(engine::appStateName(state)));
  if (state != engine::AppState::Foreground) return;
  if (engine::Advertising* package = ads(); package && package->isAppOpenAvailable()) {
    package->showAppOpen();
  }
}

void ADScript::registerClass(engine::ClassRegistry& registry) {
  registry.add<ADScript>("ADScript")
      .field("isShowBanner", &ADScript::isShowBanner)
      .field("isOnTop", &ADScript::isOnTop)
      .privateField("check", &ADScript::check)
      .method("ShowIntestitial", &ADScript::ShowIntestitial)
      .method("ShowRewardedVideo", &ADScript::ShowRewardedVideo)
      .method("CloseMethod", &ADScript::CloseMethod)
      .method("ShowBanner", &ADScript::ShowBanner)
      .method("RemoveBanner", &ADScript::RemoveBanner)
      .method("OpenConsentWindow", &ADScript::OpenConsentWindow)
      .method("ConsentPopupClosed", &ADScript::ConsentPopupClosed);
}

}  // namespace makeover
