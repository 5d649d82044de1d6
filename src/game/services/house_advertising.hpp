#pragma once
// The game's own adverts, for platforms without an advertising package. It owns an interface
// layer of its own (a Canvas root that lives across scene loads and stays above the scenes),
// the catalogue of adverts read from ads/house_ads.json in the content folder, and the queue of
// callbacks and app-state notices it owes.
//
// What it shows: the consent popup (one button), a banner strip at the top or bottom edge of the
// screen, and full-screen cards over a dimmed backdrop that swallows every press: interstitial,
// rewarded (with a countdown; closed early it earns nothing) and app-open. Hidden parts take no
// presses.
//
// Rules for a children's game:
//  - every advert has its close button from the moment it shows;
//  - no interstitial and no app-open card in the first kLaunchQuietSeconds of the run, and no
//    interstitial within kInterstitialGapSeconds of the last one;
//  - one card at a time: a request while a card shows or the consent popup waits is ignored (a
//    rewarded one reports false), and the banner steps aside while a card shows;
//  - still pictures and texts with an "Ad" badge: nothing moves or reacts like play, nothing
//    links out, nothing about the player or the device is read, kept or sent.
// Adverts off (the flag given at construction, or the stored setting "adsOff" = "on", read at
// each request): no banner, interstitial or app-open card shows, and a rewarded request is
// granted. The consent popup still shows when asked for.
//
// Order of use: construct it; make the Runtime with it as Services::ads; set the runtime's
// content folder; call attach(runtime) before the first frame, and frameStarts() from the
// runtime's frame pump. Nothing shows until attached and initialize() was called. Destroying it
// takes its layer out of the runtime. Presses on its layer are kept out of a play's record.
//
// Everything runs on the runtime's frame: callbacks and app-state notices are delivered at the
// start of the frame after the press, request or notice that caused them, as the services'
// callbacks are (the frame pump).

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/log.hpp"
#include "platform/ref.hpp"
#include "platform/services/advertising.hpp"

namespace engine {
class GameObject;
class Runtime;
}  // namespace engine

namespace makeover {

class HouseAdvertising final : public engine::Advertising {
 public:
  static constexpr double kLaunchQuietSeconds = 60.0;
  static constexpr double kInterstitialGapSeconds = 120.0;
  // Above every canvas of the game.
  static constexpr int kCanvasOrder = 1000;
  static constexpr double kRewardedSeconds = 10.0;
  static constexpr std::string_view kCatalogueFile = "ads/house_ads.json";
  static constexpr std::string_view kAdsOffSetting = "adsOff";
  // A card's words: their size, and the consent card's, the parents' words, which are longer in
  // some languages, and the box they fill.
  static constexpr float kCardFontSize = 52;
  static constexpr float kConsentFontSize = 46;
  static constexpr float kConsentTextWidth = 800;
  static constexpr float kConsentTextHeight = 460;

  enum class Card { None, Consent, Interstitial, Rewarded, AppOpen };

  HouseAdvertising(engine::Log& log, bool adsOffFlag);
  ~HouseAdvertising() override;
  HouseAdvertising(const HouseAdvertising&) = delete;
  HouseAdvertising& operator=(const HouseAdvertising&) = delete;

  // Reads the catalogue and builds the layer in `runtime`. Once only. A missing or broken
  // catalogue is logged: then no advert has anything to show (a rewarded request reports false),
  // and the consent popup shows its built-in text.
  void attach(engine::Runtime& runtime);

  // The window backend reports losing and regaining focus here. An app-open card is available
  // only after the app has been in the background.
  void notifyAppState(engine::AppState state);
  // The start of a frame (the runtime's frame pump): the callbacks and notices due are made.
  void frameStarts();

  bool adsOff() const;
  Card card() const { return card_; }
  bool bannerShown() const;

  void initialize() override { initialized_ = true; }
  bool isInitialized() const override { return ready(); }
  void showInterstitial() override;
  void showRewarded(std::function<void(bool earned)> onClosed) override;
  void showBanner(engine::BannerEdge edge) override;
  void hideBanner() override;
  void showConsentPopup(std::function<void()> onClosed) override;
  bool isAppOpenAvailable() const override;
  void showAppOpen() override;
  int subscribeAppState(std::function<void(engine::AppState)> listener) override;
  void unsubscribeAppState(int id) override { listeners_.erase(id); }

 private:
  struct Catalogue;
  struct Layer;

  bool ready() const { return runtime_ && initialized_; }
  bool cardFree() const { return card_ == Card::None && consentWaiting_.empty(); }
  bool launchQuiet() const;
  void buildBanner(engine::GameObject& root);
  void buildCard(engine::GameObject& root);
  bool hasCards() const;
  void frame();
  void openCard(Card card);
  void closeCard(bool earned);
  void showCountdown();
  void layOut();
  void deliverLater(std::function<void()> call);
  void deliverDue();

  engine::Log& log_;
  bool adsOffFlag_;
  engine::Runtime* runtime_ = nullptr;
  bool initialized_ = false;
  std::unique_ptr<Catalogue> catalogue_;
  std::unique_ptr<Layer> layer_;

  Card card_ = Card::None;
  double cardOpenedAt_ = 0;
  std::optional<double> lastInterstitialAt_;
  std::size_t nextCard_ = 0;
  std::function<void(bool)> rewardedClosed_;
  std::vector<std::function<void()>> consentWaiting_;

  std::optional<engine::BannerEdge> bannerWanted_;
  std::size_t nextBanner_ = 0;

  bool wasInBackground_ = false;
  std::map<int, std::function<void(engine::AppState)>> listeners_;
  int nextListener_ = 1;

  struct Due {
    std::uint64_t queuedInFrame;
    std::function<void()> call;
  };
  std::vector<Due> due_;

  // Watched by the layer's button listeners and frame hook, which may outlive this object by
  // up to a frame.
  engine::Lifetime lifetime_;
};

}  // namespace makeover
