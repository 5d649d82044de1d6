/*
 * Provides the advertising service with the game's own adverts, read from a catalogue in the
 * content folder and drawn as a banner and one shared card. attach loads the catalogue, builds the
 * hidden objects and hooks frame() into the update pass. The show calls test whether an advert may
 * appear, then openCard fills the card, and closeCard hides it and queues the caller's callback.
 * Queued callbacks run from frameStarts in a later frame, not inside the call that caused them.
 * layOut derives the banner's visibility and place from the current state.
 */
#include "services/house_advertising.hpp"

#include <cmath>
#include <filesystem>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "flow/grownup_words.hpp"
#include "platform/assets.hpp"
#include "platform/behaviour.hpp"
#include "platform/bounded_json.hpp"
#include "platform/camera.hpp"
#include "platform/content_path.hpp"
#include "platform/game_object.hpp"
#include "platform/input_limits.hpp"
#include "platform/runtime.hpp"
#include "platform/ui.hpp"

namespace makeover {

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
// This file compiles alone (it keeps out of the unity build), so these stay its own.
using engine::AppState;
using engine::BannerEdge;
using engine::Behaviour;
using engine::Button;
using engine::Canvas;
using engine::Color;
using engine::FillMethod;
using engine::GameObject;
using engine::Image;
using engine::ImageRef;
using engine::Log;
using engine::ObjectRef;
using engine::Ref;
using engine::Runtime;
using engine::Text;
using engine::UiImage;
using engine::Vec2;

// Slack for rounding in summed frame times: with 3.0000000001 s left the countdown still reads 3,
// where a bare ceil would give 4.
constexpr double kEpsilon = 1e-9;
// The default Catalogue starts with this text, so the consent advert has words even if the
// catalogue file cannot be read.
constexpr const char* kBuiltInConsentText =
    "This game shows a few adverts of its own. They use nothing about you or this device.";

// Sizes and places in canvas pixels.
constexpr float kBannerHeight = 200;
constexpr float kButtonSize = 160;
constexpr Vec2 kPanelSize{920, 1400};
constexpr Vec2 kPictureSlot{720, 720};

const Color kInk{0.29f, 0.18f, 0.35f, 1};
const Color kBackdrop{0.1f, 0.06f, 0.14f, 0.6f};
const Color kBannerColour{0.96f, 0.93f, 1, 1};

// The picture may be null, as in the built-in consent advert; sizeOf then falls back to the size
// given by its caller.
struct Advert {
  ImageRef picture;
  std::string text;
};

// Runs the layer's work once a frame, in the runtime's update pass.
class FrameHook final : public Behaviour {
 public:
  explicit FrameHook(std::function<void()> onFrame) : onFrame_(std::move(onFrame)) {}
  void onUpdate() override { onFrame_(); }

 private:
  std::function<void()> onFrame_;
};

// Its message names the place in the catalogue, such as banners[0].text, and attach puts that into
// the log.
class CatalogueError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// For example, "cards[2]" and "text" give cards[2].text; at the top level, where the place is
// empty, the key stands alone.
std::string pathOf(const std::string& where, const std::string& key) {
  return where.empty() ? key : where + "." + key;
}

// The result refers into the given object, so the parsed document must outlive it; Catalogue::read
// keeps its root until the end for this reason. A missing key throws, so callers need no null
// test.
const json& member(const json& object, const std::string& where, const std::string& key) {
  if (!object.is_object())
    throw CatalogueError((where.empty() ? "the file" : where) + " is not an object");
  const auto it = object.find(key);
  if (it == object.end()) throw CatalogueError(pathOf(where, key) + " is missing");
  return *it;
}

std::string textAt(const json& object, const std::string& where, const std::string& key) {
  const json& value = member(object, where, key);
  if (!value.is_string()) throw CatalogueError(pathOf(where, key) + " is not a text");
  std::string text = value.get<std::string>();
  // The limit counts bytes, not letters: in UTF-8 an accented letter takes two or more.
  if (text.size() > engine::limits::kMaxTextBytes) {
    throw CatalogueError(pathOf(where, key) + " holds " + std::to_string(text.size()) +
                         " bytes, more than the " + std::to_string(engine::limits::kMaxTextBytes) +
                         " a text may hold");
  }
  return text;
}

int sizeAt(const json& object, const std::string& where, const std::string& key) {
  const json& value = member(object, where, key);
  // The type is tested before the value is read, and the range on a long long before it becomes an
  // int. Otherwise 4294967297 would shrink to 1 in a 32-bit int and pass. A size written as 3.0 is
  // refused, since it parses as a floating-point number.
  if (!value.is_number_integer() || value.get<long long>() <= 0 || value.get<long long>() > 4096) {
    throw CatalogueError(pathOf(where, key) + " is not a whole number of pixels from 1 to 4096");
  }
  return value.get<int>();
}

// A picture: {"file": path relative to the content folder, "width": px, "height": px}.
ImageRef pictureAt(const json& object, const std::string& where, const std::string& key) {
  const json& entry = member(object, where, key);
  const std::string at = pathOf(where, key);
  const std::string file = textAt(entry, at, "file");
  // The same rule as for the scenes' assets.
  if (const auto problem = engine::contentPathProblem(file)) {
    throw CatalogueError(at + ".file must be a path inside the content folder: it " + *problem);
  }
  // The size is the one stated in the catalogue, so the layout can be worked out without opening
  // the picture.
  return std::make_shared<const Image>(
      Image{file, file, sizeAt(entry, at, "width"), sizeAt(entry, at, "height")});
}

Advert advertAt(const json& object, const std::string& where) {
  return {pictureAt(object, where, "picture"), textAt(object, where, "text")};
}

// An empty list is accepted; the callers that pick an advert test for it. One bad entry throws and
// so refuses the whole catalogue, not just that advert.
std::vector<Advert> advertsAt(const json& object, const std::string& key) {
  const json& list = member(object, "", key);
  if (!list.is_array()) throw CatalogueError(key + " is not a list");
  std::vector<Advert> adverts;
  for (std::size_t i = 0; i < list.size(); ++i) {
    adverts.push_back(advertAt(list[i], key + "[" + std::to_string(i) + "]"));
  }
  return adverts;
}

// Unreadable files and refused JSON both become a CatalogueError, so attach has a single failure
// to handle.
json readJson(const Runtime& runtime, const fs::path& file) {
  std::string error;
  const std::optional<std::string> text = runtime.readFile(file, error);
  if (!text) throw CatalogueError(error);
  // Within the same bounds as the scene files: no NUL byte, no deep nesting.
  engine::JsonRefusal refusal;
  std::optional<json> parsed =
      engine::parseBoundedJson(*text, engine::limits::kMaxContentFileBytes, refusal);
  if (!parsed) throw CatalogueError("not valid JSON (" + refusal.message + ")");
  return std::move(*parsed);
}

GameObject& place(Runtime& runtime, const char* name, GameObject& parent, Vec2 at = {}) {
  GameObject& object = runtime.createObject(name, &parent);
  object.setLocalPosition({at.x, at.y, 0});
  return object;
}

UiImage& addImage(GameObject& object, const ImageRef& picture, Vec2 size, Color colour = Color{}) {
  auto& image = object.add<UiImage>();
  image.picture = picture;
  image.size = size;
  image.color = colour;
  return image;
}

Text& addText(GameObject& object, float fontSize, Vec2 size) {
  auto& text = object.add<Text>();
  text.fontSize = fontSize;
  text.size = size;
  text.color = kInk;
  return text;
}

Vec2 sizeOf(const ImageRef& picture, Vec2 otherwise) {
  if (!picture) return otherwise;
  return {static_cast<float>(picture->width), static_cast<float>(picture->height)};
}

// There is no default label, so a compiler's switch warning can point out a Card value added
// later.
const char* nameOf(HouseAdvertising::Card card) {
  switch (card) {
    case HouseAdvertising::Card::Consent:
      return "consent popup";
    case HouseAdvertising::Card::Interstitial:
      return "interstitial";
    case HouseAdvertising::Card::Rewarded:
      return "rewarded advert";
    case HouseAdvertising::Card::AppOpen:
      return "app-open advert";
    case HouseAdvertising::Card::None:
      break;
  }
  return "nothing";
}

}  // namespace

struct HouseAdvertising::Catalogue {
  std::string badge = "Ad";
  ImageRef close, ok, panel, badgePicture, countdown;
  Advert consent{nullptr, kBuiltInConsentText};
  std::vector<Advert> banners;
  std::vector<Advert> cards;

  // Fills a local catalogue and returns it whole. If any part throws, the assignment in attach
  // does not happen and the default catalogue stays, with no banners and no cards.
  static Catalogue read(const Runtime& runtime, const fs::path& file) {
    const json root = readJson(runtime, file);
    Catalogue c;
    c.badge = textAt(root, "", "badge");
    const json& pictures = member(root, "", "pictures");
    c.close = pictureAt(pictures, "pictures", "close");
    c.ok = pictureAt(pictures, "pictures", "ok");
    c.panel = pictureAt(pictures, "pictures", "panel");
    c.badgePicture = pictureAt(pictures, "pictures", "badge");
    c.countdown = pictureAt(pictures, "pictures", "countdown");
    c.consent = advertAt(member(root, "", "consent"), "consent");
    c.banners = advertsAt(root, "banners");
    c.cards = advertsAt(root, "cards");
    return c;
  }
};

// The layer's objects. References, so that nothing is reached once the runtime has gone.
struct HouseAdvertising::Layer {
  ObjectRef root;
  ObjectRef banner, bannerPicture, bannerBadge, bannerText, bannerClose;
  ObjectRef card, backdrop, badge, picture, text, countdown, close, ok;
  Ref<Text> countdownText;
};

HouseAdvertising::HouseAdvertising(Log& log, bool adsOffFlag)
    : log_(log), adsOffFlag_(adsOffFlag), catalogue_(std::make_unique<Catalogue>()) {}

HouseAdvertising::~HouseAdvertising() {
  if (!layer_) return;
  // Destroying the root is enough, since the banner and the card were created beneath it.
  if (GameObject* root = layer_->root.get()) root->runtime().destroy(*root);
}

void HouseAdvertising::attach(Runtime& runtime) {
  if (runtime_) {
    log_.write("house adverts: already attached; a second attach is ignored");
    return;
  }
  runtime_ = &runtime;
  const fs::path file = runtime.contentDirectory() / kCatalogueFile;
  try {
    *catalogue_ = Catalogue::read(runtime, file);
  } catch (const std::exception& e) {
    log_.write("house adverts: cannot use " + file.string() + " (" + e.what() +
               "); no adverts will show");
  }

  // Built even when the catalogue could not be used, because frame() and layOut() reach the layer
  // without testing for it.
  layer_ = std::make_unique<Layer>();
  GameObject& root = runtime.createObject("HouseAdverts");
  root.add<Canvas>().sortingOrder = kCanvasOrder;
  runtime.keepAcrossLoads(root);
  runtime.keepOutOfRecord(root);
  // The hook belongs to an object of the runtime and can outlast this service, so it checks the
  // watch before it touches any member. The button listeners below do the same.
  root.add<FrameHook>([this, alive = lifetime_.watch()] {
    if (!alive.expired()) frame();
  });
  layer_->root = &root;
  buildBanner(root);
  buildCard(root);
}

// Creates the parts hidden and without places: showBanner fills in picture and text, and layOut
// sets the positions each time the banner is shown.
void HouseAdvertising::buildBanner(GameObject& root) {
  Runtime& runtime = *runtime_;
  const Catalogue& c = *catalogue_;
  Layer& l = *layer_;
  GameObject& banner = place(runtime, "HouseAdvertBanner", root);
  addImage(banner, nullptr, {Canvas::kReferenceWidth, kBannerHeight}, kBannerColour);
  banner.setActive(false);
  l.banner = &banner;
  l.bannerPicture = &place(runtime, "HouseAdvertBannerPicture", banner);
  addImage(*l.bannerPicture, nullptr, {kButtonSize, kButtonSize});
  l.bannerBadge = &place(runtime, "HouseAdvertBannerBadge", banner);
  addImage(*l.bannerBadge, c.badgePicture, {100, 46});
  addText(place(runtime, "HouseAdvertBannerBadgeText", *l.bannerBadge), 30, {100, 46}).text =
      c.badge;
  l.bannerText = &place(runtime, "HouseAdvertBannerText", banner);
  addText(*l.bannerText, 40, {600, kBannerHeight - 40});
  l.bannerClose = &place(runtime, "HouseAdvertBannerClose", banner);
  addImage(*l.bannerClose, c.close, {kButtonSize, kButtonSize});
  l.bannerClose->add<Button>().addListener([this, alive = lifetime_.watch()] {
    if (alive.expired()) return;
    // Clears the wish and not just the object's active state; otherwise layOut, which runs every
    // frame, would bring the banner straight back.
    bannerWanted_.reset();
    layOut();
  });
}

// One set of objects serves the consent popup and all adverts on a card. openCard switches the
// parts that differ: the badge and close button for adverts, the ok button for consent, the
// countdown for a rewarded advert.
void HouseAdvertising::buildCard(GameObject& root) {
  Runtime& runtime = *runtime_;
  const Catalogue& c = *catalogue_;
  Layer& l = *layer_;
  GameObject& card = place(runtime, "HouseAdvertCard", root);
  card.setActive(false);
  l.card = &card;
  l.backdrop = &place(runtime, "HouseAdvertBackdrop", card);
  addImage(*l.backdrop, nullptr, {Canvas::kReferenceWidth, Canvas::kReferenceHeight}, kBackdrop);
  GameObject& panel = place(runtime, "HouseAdvertPanel", card);
  addImage(panel, c.panel, kPanelSize);
  l.badge = &place(runtime, "HouseAdvertBadge", panel, {-330, 614});
  addImage(*l.badge, c.badgePicture, {140, 64});
  addText(place(runtime, "HouseAdvertBadgeText", *l.badge), 40, {140, 64}).text = c.badge;
  l.picture = &place(runtime, "HouseAdvertPicture", panel);
  addImage(*l.picture, nullptr, kPictureSlot);
  l.text = &place(runtime, "HouseAdvertText", panel);
  addText(*l.text, kCardFontSize, {800, 240});
  l.countdown = &place(runtime, "HouseAdvertCountdown", panel, {0, -580});
  addImage(*l.countdown, c.countdown, {180, 180}).fillMethod = FillMethod::Radial;
  l.countdownText =
      &addText(place(runtime, "HouseAdvertCountdownText", *l.countdown), 80, {180, 180});
  l.close = &place(runtime, "HouseAdvertClose", panel, {350, 590});
  addImage(*l.close, c.close, {kButtonSize, kButtonSize});
  l.close->add<Button>().addListener([this, alive = lifetime_.watch()] {
    // Closing a rewarded advert by hand reports it as not earned; only the countdown running out
    // in frame() reports true. Consent is left to its own button.
    if (!alive.expired() && card_ != Card::None && card_ != Card::Consent) closeCard(false);
  });
  l.ok = &place(runtime, "HouseAdvertConsentOk", panel, {0, -560});
  addImage(*l.ok, c.ok, {220, 220});
  l.ok->add<Button>().addListener([this, alive = lifetime_.watch()] {
    if (!alive.expired() && card_ == Card::Consent) closeCard(false);
  });
}

// Before attach only the flag counts. Afterwards the setting is read on each call, so switching
// adverts off also removes a banner already on screen at the next layOut.
bool HouseAdvertising::adsOff() const {
  return adsOffFlag_ || (runtime_ && runtime_->settings().get(kAdsOffSetting) == "on");
}

// The wish outlasts a card: the banner is hidden while a card is open and returns once it closes,
// with no second showBanner call.
bool HouseAdvertising::bannerShown() const {
  return ready() && bannerWanted_ && card_ == Card::None && !catalogue_->banners.empty() &&
         !adsOff();
}

// Needs the runtime, so both callers test ready() first.
bool HouseAdvertising::launchQuiet() const {
  return runtime_->time() < kLaunchQuietSeconds;
}

bool HouseAdvertising::hasCards() const {
  return !catalogue_->cards.empty();
}

void HouseAdvertising::notifyAppState(AppState state) {
  // Noted at once and not in the queued call, so it already holds when the listeners hear of the
  // return to the foreground and ask for an app-open advert.
  if (state == AppState::Background) wasInBackground_ = true;
  deliverLater([this, state] {
    // A listener may unsubscribe itself or others: work from a copy, and skip those gone.
    const auto listeners = listeners_;
    for (const auto& [id, listener] : listeners) {
      if (listeners_.contains(id) && listener) listener(state);
    }
  });
}

int HouseAdvertising::subscribeAppState(std::function<void(AppState)> listener) {
  // AdvertFacade reads 0 as not subscribed, so the numbering must not hand out 0.
  const int id = nextListener_++;
  listeners_.emplace(id, std::move(listener));
  return id;
}

void HouseAdvertising::showInterstitial() {
  if (!ready() || adsOff() || !hasCards()) return;
  if (launchQuiet()) {
    log_.write("house adverts: no interstitial in the first " +
               std::to_string(static_cast<int>(kLaunchQuietSeconds)) + " s of the run");
    return;
  }
  if (!cardFree()) {
    log_.write("house adverts: interstitial ignored: the " + std::string(nameOf(card_)) +
               " is showing");
    return;
  }
  if (lastInterstitialAt_ && runtime_->time() - *lastInterstitialAt_ < kInterstitialGapSeconds) {
    log_.write("house adverts: interstitial ignored: one showed less than " +
               std::to_string(static_cast<int>(kInterstitialGapSeconds)) + " s ago");
    return;
  }
  // Noted only when the advert really opens, so refused calls do not put the next one off. The gap
  // runs from opening to opening, not from the close.
  lastInterstitialAt_ = runtime_->time();
  openCard(Card::Interstitial);
}

void HouseAdvertising::showRewarded(std::function<void(bool earned)> onClosed) {
  // Moves the callback out of the parameter it refers to, so it can be used once; each path that
  // calls it returns right away.
  const auto report = [this, &onClosed](bool earned) {
    if (onClosed) deliverLater([onClosed = std::move(onClosed), earned] { onClosed(earned); });
  };
  // With adverts switched off, the player gets the reward without watching one. This comes before
  // the test of ready(), which would otherwise turn the answer into false.
  if (adsOff()) return report(true);
  if (!ready() || !hasCards() || !cardFree()) {
    log_.write("house adverts: no rewarded advert can show now");
    return report(false);
  }
  rewardedClosed_ = std::move(onClosed);
  openCard(Card::Rewarded);
}

void HouseAdvertising::showBanner(BannerEdge edge) {
  if (!ready() || adsOff() || catalogue_->banners.empty()) return;
  // The adverts take turns: with three banners, a counter of 5 picks banner 2 and the next call
  // banner 0. The test for an empty list above keeps the remainder from dividing by zero.
  const Advert& advert = catalogue_->banners[nextBanner_++ % catalogue_->banners.size()];
  Layer& l = *layer_;
  l.bannerPicture->get<UiImage>()->picture = advert.picture;
  l.bannerPicture->get<UiImage>()->size = sizeOf(advert.picture, {kButtonSize, kButtonSize});
  l.bannerText->get<Text>()->text = advert.text;
  bannerWanted_ = edge;
  layOut();
}

void HouseAdvertising::hideBanner() {
  bannerWanted_.reset();
  // Before attach there is no layer for layOut to work on.
  if (runtime_) layOut();
}

void HouseAdvertising::showConsentPopup(std::function<void()> onClosed) {
  // Kept even when empty: it marks the popup as wanted.
  consentWaiting_.push_back(std::move(onClosed));
  // If another card is open the request waits, and frame() opens the popup once that card has
  // closed. Neither adsOff() nor the quiet time at launch is asked here, so they do not hold
  // consent back.
  if (ready() && card_ == Card::None) openCard(Card::Consent);
}

bool HouseAdvertising::isAppOpenAvailable() const {
  return ready() && wasInBackground_ && hasCards() && cardFree() && !launchQuiet() && !adsOff();
}

void HouseAdvertising::showAppOpen() {
  if (!isAppOpenAvailable()) return;
  // Used up by this showing: the next app-open advert needs another trip to the background.
  wasInBackground_ = false;
  openCard(Card::AppOpen);
}

// The caller must have made sure that a card may open; for anything but consent the list of cards
// must not be empty, as its size is the divisor below. Since the card is shared, whatever differs
// between kinds is set again each time, or the previous card's text size and buttons would remain.
void HouseAdvertising::openCard(Card card) {
  card_ = card;
  cardOpenedAt_ = runtime_->time();
  const bool consent = card == Card::Consent;
  const Advert& advert =
      consent ? catalogue_->consent : catalogue_->cards[nextCard_++ % catalogue_->cards.size()];
  Layer& l = *layer_;
  auto& picture = *l.picture->get<UiImage>();
  picture.picture = advert.picture;
  picture.size = sizeOf(advert.picture, kPictureSlot);
  l.picture->setLocalPosition({0, consent ? 270.0f : 150.0f, 0});
  // The consent card is for parents: in their language where the words have it.
  l.text->get<Text>()->text =
      consent ? GrownupWords::instance(*runtime_).text("consent", advert.text) : advert.text;
  l.text->get<Text>()->size =
      consent ? Vec2{kConsentTextWidth, kConsentTextHeight} : Vec2{800, 240};
  l.text->get<Text>()->fontSize = consent ? kConsentFontSize : kCardFontSize;
  l.text->setLocalPosition({0, consent ? -200.0f : -350.0f, 0});
  l.badge->setActive(!consent);
  l.close->setActive(!consent);
  l.ok->setActive(consent);
  l.countdown->setActive(card == Card::Rewarded);
  // Done before the card appears, so that it does not open with the last value of an earlier
  // countdown.
  if (card == Card::Rewarded) showCountdown();
  l.card->setActive(true);
  log_.write(std::string("house adverts: showing the ") + nameOf(card));
  // With card_ now set, bannerShown() is false, so this hides the banner behind the card.
  layOut();
}

// Clears the state first, then takes each stored callback out of its member with exchange, so none
// can be delivered twice. The earned value matters only for a rewarded advert.
void HouseAdvertising::closeCard(bool earned) {
  const Card closed = std::exchange(card_, Card::None);
  layer_->card->setActive(false);
  if (closed == Card::Rewarded) {
    if (auto onClosed = std::exchange(rewardedClosed_, {})) {
      deliverLater([onClosed = std::move(onClosed), earned] { onClosed(earned); });
    }
  } else if (closed == Card::Consent) {
    // One closing answers all requests that gathered while the popup waited or was open. Empty
    // callbacks have done their part as markers and are dropped.
    for (auto& onClosed : std::exchange(consentWaiting_, {})) {
      if (onClosed) deliverLater(std::move(onClosed));
    }
  }
  layOut();
}

void HouseAdvertising::showCountdown() {
  // Held at zero so that a late frame cannot give a negative fill. The ring shrinks smoothly while
  // the number is rounded up: with 2.3 s left it reads 3.
  const double remaining = std::max(0.0, kRewardedSeconds - (runtime_->time() - cardOpenedAt_));
  layer_->countdown->get<UiImage>()->fill = static_cast<float>(remaining / kRewardedSeconds);
  layer_->countdownText->text = std::to_string(static_cast<int>(std::ceil(remaining - kEpsilon)));
}

void HouseAdvertising::frameStarts() {
  // Calls queued before attach stay in the queue until there is a runtime to count frames.
  if (runtime_) deliverDue();
}

void HouseAdvertising::frame() {
  if (card_ == Card::Rewarded) {
    // Uses the same slack as the countdown, so the card closes in the very frame in which the
    // number would reach 0.
    if (runtime_->time() - cardOpenedAt_ >= kRewardedSeconds - kEpsilon) {
      closeCard(true);
    } else {
      showCountdown();
    }
  }
  // Comes after the rewarded advert's check, so a popup waiting behind that advert can open in the
  // same frame in which it closes.
  if (card_ == Card::None && !consentWaiting_.empty() && ready()) openCard(Card::Consent);
  // Repeated every frame to follow changes that send no notice, such as a new screen shape or the
  // setting that turns adverts off.
  layOut();
}

void HouseAdvertising::layOut() {
  Layer& l = *layer_;
  // The part of the canvas that the screen shows, whatever its shape.
  const Vec2 visible = runtime_->camera().visibleCanvas();
  // Sized before the early return below, because the backdrop is needed just when a card is open
  // and the banner is hidden.
  l.backdrop->get<UiImage>()->size = visible;

  const bool shown = bannerShown();
  l.banner->setActive(shown);
  // Past this point bannerWanted_ holds an edge, since bannerShown() requires one, so it can be
  // dereferenced.
  if (!shown) return;
  // Half the banner's height inside the edge: with 1920 visible pixels the centre lies at 860 for
  // the top and -860 for the bottom.
  const float edgeY = visible.y / 2 - kBannerHeight / 2;
  l.banner->setLocalPosition({0, *bannerWanted_ == BannerEdge::Top ? edgeY : -edgeY, 0});
  l.banner->get<UiImage>()->size = {visible.x, kBannerHeight};
  const float left = -visible.x / 2;
  const float right = visible.x / 2;
  l.bannerPicture->setLocalPosition({left + 110, 0, 0});
  l.bannerBadge->setLocalPosition({left + 180, 62, 0});
  // Centres the text between the badge and the close button. With 1080 visible pixels the centre
  // is (-540 + 220 + 540 - 200) / 2 = 10 and the width 660, so it spans -320 to 340.
  l.bannerText->setLocalPosition({(left + 220 + right - 200) / 2, 0, 0});
  l.bannerText->get<Text>()->size = {visible.x - 420, kBannerHeight - 40};
  l.bannerClose->setLocalPosition({right - 100, 0, 0});
}

void HouseAdvertising::deliverLater(std::function<void()> call) {
  // The frame number decides when the call may run; without a runtime it is 0.
  due_.push_back({runtime_ ? runtime_->frame() : 0, std::move(call)});
}

void HouseAdvertising::deliverDue() {
  const std::uint64_t now = runtime_->frame();
  std::vector<Due> due;
  std::vector<Due> later;
  // A call queued in frame 7 runs in frame 8 at the earliest; those from the current frame are
  // kept back in their order.
  for (Due& d : due_) (d.queuedInFrame < now ? due : later).push_back(std::move(d));
  // Put back before any call runs: a callback may queue another one, which must land in due_ and
  // not in the list being walked.
  due_ = std::move(later);
  for (Due& d : due) {
    // An exception from one callback is logged here, so the remaining ones still run; they have
    // already left due_ and would otherwise be lost.
    try {
      d.call();
    } catch (const std::exception& e) {
      log_.write(std::string("error: advert callback: ") + e.what());
    }
  }
}

}  // namespace makeover
