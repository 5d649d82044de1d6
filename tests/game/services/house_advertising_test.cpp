/*
 * Drives HouseAdvertising inside a headless engine::Runtime with scripted services, mostly through
 * taps at canvas points, then reads back card(), named objects, log lines and two counters.
 * start() builds provider and runtime, connects them and loads a scene whose one button fills the
 * screen, so gamePresses_ tells whether a tap got past the adverts. Cards close in the frame of
 * the tap, while their callbacks come a frame later, so many tests step once more before checking
 * them. One test holds the shipped catalogue against its picture files, and the last runs damaged
 * copies of it.
 */
#include "services/house_advertising.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/game_object.hpp"
#include "platform/runtime.hpp"
#include "platform/services/scripted_services.hpp"
#include "platform/ui.hpp"
#include "support/temporary_folder.hpp"

namespace {

namespace fs = std::filesystem;
using engine::AppState;
using engine::BannerEdge;
using engine::PointerPhase;
using engine::Vec2;
using makeover::HouseAdvertising;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using Card = HouseAdvertising::Card;

// Canvas points of the game's full-screen button that no advert part covers.
constexpr Vec2 kOutsideThePanel{0, 850};
// Lies under an open card but clear of the banner strip, so a tap here reaches the game button
// unless a card is showing.
constexpr Vec2 kCentre{0, 0};

class HouseAdvertisingTest : public testing::Test {
 protected:
  void SetUp() override { log_.setEcho(false); }

  // The provider attached to a runtime showing a scene with one full-screen game button.
  void start(bool adsOffFlag = false, const fs::path& content = MAKEOVER_CONTENT_DIR) {
    // Tests that loop call start() again. The old provider then goes while its runtime still
    // lives, the same order that the test dropping ads_ by hand relies on.
    ads_ = std::make_unique<HouseAdvertising>(log_, adsOffFlag);
    engine::Services services = scripted_.view();
    services.ads = ads_.get();
    runtime_ = std::make_unique<engine::Runtime>(registry_, services, settings_, log_);
    runtime_->setContentDirectory(content);
    ads_->attach(*runtime_);
    runtime_->setFramePump([this] {
      // Looks ads_ up at each frame instead of capturing the provider, and skips null, because one
      // test destroys the provider and then keeps stepping the runtime.
      if (ads_) ads_->frameStarts();
    });
    ads_->initialize();
    loadGameScene(0);
    rt().step();
  }

  void loadGameScene(int index) {
    rt().registerScene(index, [this](engine::Runtime& r) {
      engine::GameObject& canvas = r.createObject("GameCanvas");
      canvas.add<engine::Canvas>();
      engine::GameObject& button = r.createObject("GameButton", &canvas);
      button.add<engine::UiImage>().size = {4000, 4000};  // the whole screen, whatever its shape
      button.add<engine::Button>().addListener([this] { ++gamePresses_; });
    });
    std::string error;
    // A failed ASSERT returns from this helper only; the calling test carries on, with the failure
    // recorded.
    ASSERT_TRUE(rt().loadSceneNow(index, &error)) << error;
  }

  engine::Runtime& rt() { return *runtime_; }
  HouseAdvertising& ads() { return *ads_; }

  // Interstitial and app-open requests are refused until this much time has run, so tests that
  // expect one, or that need its absence to have another cause, call this first.
  void passLaunchQuiet() { rt().advanceSeconds(HouseAdvertising::kLaunchQuietSeconds); }

  // A press and release at a canvas point, handled in the next frame.
  void tapAt(Vec2 canvas) {
    // Converting through the camera keeps taps on target when a test changes the screen shape.
    // Down and Up are both queued before the single step, so a whole press is handled in one
    // frame.
    const Vec2 screen = rt().camera().canvasToScreen(canvas);
    rt().pushPointer({PointerPhase::Down, screen});
    rt().pushPointer({PointerPhase::Up, screen});
    rt().step();
  }
  // Taps the middle of an object of the advert layer, which must be showing.
  void tap(const std::string& name) {
    engine::GameObject* object = rt().findObject(name);
    // Without the object there is nothing to press, so the helper returns here and no frame is
    // stepped.
    ASSERT_NE(object, nullptr) << name << " is not showing";
    tapAt(object->worldPosition().xy());
  }
  // Relies on findObject giving null for a hidden object as well as for one that does not exist. A
  // misspelt name therefore makes a check for absence pass, so keep the names in step with the
  // advert layer.
  bool showing(const std::string& name) { return rt().findObject(name) != nullptr; }
  // For use while a rewarded card is open, since the object is read without a null check.
  std::string countdown() {
    return rt().findObject("HouseAdvertCountdownText")->get<engine::Text>()->text;
  }

  // Rewarded requests report here.
  std::function<void(bool)> recordReward() {
    // Appends instead of overwriting, so ElementsAre(false) proves one report with that value, and
    // an empty list proves that none has come yet.
    return [this](bool earned) { rewards_.push_back(earned); };
  }

  engine::Log log_;
  // Constructed from log_, so it has to be declared after it.
  engine::Settings settings_{log_};
  engine::ScriptedServices scripted_;
  engine::ClassRegistry registry_;
  std::unique_ptr<HouseAdvertising> ads_;  // outlives the runtime, as in the app
  // Built on the registry, services, settings, log and provider above. Members are destroyed in
  // reverse order, so declaring it below them makes it go first.
  std::unique_ptr<engine::Runtime> runtime_;
  int gamePresses_ = 0;
  std::vector<bool> rewards_;
};

// ---- the shipped catalogue ----

// The width and height a WebP file's header gives: the canvas of an extended file (one with
// alpha), or the frame of a plain lossy or lossless one.
std::optional<std::pair<std::uint32_t, std::uint32_t>> webpSize(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  // Thirty bytes reach the end of the last field read below, the extended height at bytes 27 to
  // 29. A missing file or a shorter one fails the read and gives nothing.
  unsigned char h[30] = {};
  if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return std::nullopt;
  const auto is = [&](int at, const char* tag) { return std::equal(tag, tag + 4, h + at); };
  if (!is(0, "RIFF") || !is(8, "WEBP")) return std::nullopt;
  // Reads a little-endian number by starting at its highest byte. The bytes 37 04 00 (hex) give 0,
  // then 0x04, then 0x437, which is 1079.
  const auto bytes = [&](int at, int count) {
    std::uint32_t v = 0;
    for (int i = count - 1; i >= 0; --i) v = v << 8 | h[at + i];
    return v;
  };
  // The extended header stores each side less one in three bytes, so a stored 1079 means 1080.
  if (is(12, "VP8X")) return std::pair{bytes(24, 3) + 1, bytes(27, 3) + 1};
  // The lossy header stores the sides as they are, in the low 14 bits of two bytes each. The two
  // bits above hold a scaling hint and must be masked off.
  if (is(12, "VP8 ")) return std::pair{bytes(26, 2) & 0x3fff, bytes(28, 2) & 0x3fff};
  if (is(12, "VP8L")) {
    // The lossless header packs both sides, each less one, into 28 bits after a signature byte:
    // width in the low 14, height in the next 14. For 1080 x 1920 the low part is 1079 and the
    // next 1919.
    const std::uint32_t bits = bytes(21, 4);
    return std::pair{(bits & 0x3fff) + 1, (bits >> 14 & 0x3fff) + 1};
  }
  return std::nullopt;
}

// Walks the whole JSON tree and copies out each object with a "file" key, at whatever depth, so
// new catalogue sections are covered without a change here. Objects and lists are both descended
// into; plain values end the recursion.
void collectPictures(const nlohmann::json& node, std::vector<nlohmann::json>& out) {
  if (node.is_object() && node.contains("file")) out.push_back(node);
  if (node.is_structured()) {
    for (const auto& child : node) collectPictures(child, out);
  }
}

TEST_F(HouseAdvertisingTest, TheShippedCatalogueLoadsAndEachPictureMatchesItsFileAndSource) {
  start();
  // The provider logs a catalogue it rejects instead of failing, so the log has to be searched for
  // the complaint.
  EXPECT_THAT(log_.lines(), Not(Contains(HasSubstr("cannot use"))));

  const fs::path content = MAKEOVER_CONTENT_DIR;
  std::ifstream in(content / HouseAdvertising::kCatalogueFile);
  const auto catalogue = nlohmann::json::parse(in);
  std::vector<nlohmann::json> pictures;
  collectPictures(catalogue, pictures);
  // Keeps the loop from passing by checking nothing, should the catalogue's layout change so that
  // pictures are no longer found.
  EXPECT_GE(pictures.size(), 11u);
  for (const auto& picture : pictures) {
    const fs::path file = content / picture["file"].get<std::string>();
    SCOPED_TRACE(file.string());
    const auto size = webpSize(file);
    // Has to be an ASSERT, because size is dereferenced straight after.
    ASSERT_TRUE(size) << "not a WebP picture";
    EXPECT_EQ(size->first, picture["width"].get<std::uint32_t>());
    EXPECT_EQ(size->second, picture["height"].get<std::uint32_t>());
    // Each picture needs its drawing in an svg folder beside it: ads/x.webp goes with
    // ads/svg/x.svg.
    EXPECT_TRUE(fs::exists(file.parent_path() / "svg" / file.filename().replace_extension(".svg")));
  }
}

// ---- consent ----

TEST_F(HouseAdvertisingTest, TheConsentPopupHasOneButtonAndReportsInTheFrameAfterItIsPressed) {
  start();
  int closedA = 0, closedB = 0;
  ads().showConsentPopup([&] { ++closedA; });
  // Both callbacks must be kept. The counts of one each at the end show that the second request
  // neither replaced the first nor opened another popup.
  ads().showConsentPopup([&] { ++closedB; });  // joins the popup already open
  EXPECT_EQ(ads().card(), Card::Consent);
  EXPECT_TRUE(showing("HouseAdvertConsentOk"));
  EXPECT_FALSE(showing("HouseAdvertClose"));
  EXPECT_FALSE(showing("HouseAdvertBadge")) << "the popup is not an advert";

  tapAt(kOutsideThePanel);
  tapAt(kCentre);
  EXPECT_EQ(gamePresses_, 0) << "the backdrop takes every press";
  EXPECT_EQ(ads().card(), Card::Consent);

  tap("HouseAdvertConsentOk");
  EXPECT_EQ(ads().card(), Card::None);
  // The popup is already gone but its callbacks wait for the next frame. The sum is enough here,
  // as neither may have run.
  EXPECT_EQ(closedA + closedB, 0);
  rt().step();
  EXPECT_EQ(closedA, 1);
  EXPECT_EQ(closedB, 1);

  // A count of exactly one also shows that the two taps on the backdrop were dropped, not held
  // back for the game.
  tapAt(kCentre);
  EXPECT_EQ(gamePresses_, 1) << "a hidden card takes no press";
}

TEST_F(HouseAdvertisingTest, EveryButtonOfThePopupTheCardsAndTheBannerFitsASmallFinger) {
  start();
  // What a child may press on the screen is at least 150 pixels of the 1080 x 1920 canvas.
  auto expectLargeButtons = [&](const char* what) {
    int buttons = 0;
    for (const engine::GameObject* o : rt().objects()) {
      if (!o->get<engine::Button>()) continue;
      // The shorter side counts, so a wide but flat button fails. Sizes are taken in canvas units,
      // which keeps the limit independent of the screen.
      const engine::Rect r = o->get<engine::UiImage>()->canvasRect();
      EXPECT_GE(std::min(r.width(), r.height()), 150) << what << ": " << o->name();
      ++buttons;
    }
    EXPECT_GT(buttons, 0) << what;
  };
  ads().showConsentPopup([] {});
  expectLargeButtons("the consent popup");
  // Each card is closed before the next request, since one card shows at a time and the banner
  // stays away while a card is up.
  tap("HouseAdvertConsentOk");
  ads().showRewarded(recordReward());
  expectLargeButtons("a rewarded card");
  tap("HouseAdvertClose");
  ads().showBanner(BannerEdge::Bottom);
  rt().step();
  expectLargeButtons("the banner");
}

TEST_F(HouseAdvertisingTest, ConsentAskedForWhileACardShowsOpensOnceTheCardCloses) {
  start();
  ads().showRewarded(recordReward());
  int closed = 0;
  // Unlike a second advert, which is turned down while a card shows, a consent request is kept and
  // opens later.
  ads().showConsentPopup([&] { ++closed; });
  EXPECT_EQ(ads().card(), Card::Rewarded);

  // The waiting popup is up by the end of the very frame that closes the card.
  tap("HouseAdvertClose");
  EXPECT_EQ(ads().card(), Card::Consent);
  ads().showInterstitial();
  EXPECT_EQ(ads().card(), Card::Consent);
  tap("HouseAdvertConsentOk");
  rt().step();
  EXPECT_EQ(closed, 1);
  // Closing the rewarded card early still owes its caller an answer, exactly one, and it is false.
  EXPECT_THAT(rewards_, ElementsAre(false));
}

// ---- interstitial, rewarded, app-open ----

TEST_F(HouseAdvertisingTest, InterstitialsWaitOutTheLaunchAndShowOneAtATime) {
  start();
  // At 60 frames a second, 1/30 s is two frames. start() has already run one, so this stops one
  // frame short of the 60 s, and the two frames further down step past them.
  rt().advanceSeconds(HouseAdvertising::kLaunchQuietSeconds - 1.0 / 30);
  ads().showInterstitial();
  EXPECT_EQ(ads().card(), Card::None);
  EXPECT_THAT(log_.lines(), Contains(HasSubstr("no interstitial in the first 60 s")));

  rt().advanceFrames(2);
  ads().showInterstitial();
  ASSERT_EQ(ads().card(), Card::Interstitial);
  EXPECT_TRUE(showing("HouseAdvertClose")) << "closable from the first frame";
  EXPECT_TRUE(showing("HouseAdvertBadge"));
  EXPECT_FALSE(showing("HouseAdvertCountdown"));
  // The pointer is read again after this card has closed and another has opened, which relies on
  // the card's objects being kept and refilled instead of rebuilt.
  const auto* picture = rt().findObject("HouseAdvertPicture")->get<engine::UiImage>();
  // A copy, so that it still holds the first advert's picture once the card shows the next. It
  // must not be empty, or the comparison at the end would prove little.
  const engine::ImageRef first = picture->picture;
  ASSERT_TRUE(first);

  ads().showInterstitial();
  ads().showRewarded(recordReward());
  ads().notifyAppState(AppState::Background);
  EXPECT_FALSE(ads().isAppOpenAvailable());
  EXPECT_EQ(picture->picture, first) << "the second request changed nothing";
  tapAt(kOutsideThePanel);
  EXPECT_EQ(gamePresses_, 0);
  // The rewarded request made while the interstitial was up is refused, not queued: its false
  // arrives in the frame of the tap above.
  EXPECT_THAT(rewards_, ElementsAre(false));

  tap("HouseAdvertClose");
  EXPECT_EQ(ads().card(), Card::None);
  ads().showInterstitial();
  EXPECT_EQ(ads().card(), Card::None) << "too soon after the last one";
  EXPECT_THAT(log_.lines(), Contains(HasSubstr("one showed less than 120 s ago")));
  // Waits the whole gap after the close, which is enough whether the gap is counted from the
  // opening or from the closing.
  rt().advanceSeconds(HouseAdvertising::kInterstitialGapSeconds);
  ads().showInterstitial();
  ASSERT_EQ(ads().card(), Card::Interstitial);
  EXPECT_NE(picture->picture, first) << "the next advert of the catalogue";
}

TEST_F(HouseAdvertisingTest, ARewardedAdvertCountsDownAndEarnsOnlyWhenWatchedToTheEnd) {
  // An advert of 10 s makes 600 frames. Rounding guards against a product that falls just under a
  // whole number, which a plain cast would cut to 599.
  const int fullFrames = static_cast<int>(std::lround(HouseAdvertising::kRewardedSeconds * 60));
  struct Case {
    std::optional<int> closeAfterFrames;
    bool earned;
  };
  // No value means watched to the end. The others close after 180 frames, or 3 s, and two frames
  // before the end, at 598 of 600, where the reward must still be refused.
  for (const Case c : {Case{std::nullopt, true}, Case{180, false}, Case{fullFrames - 2, false}}) {
    SCOPED_TRACE(c.closeAfterFrames.value_or(-1));
    start();
    rewards_.clear();
    ads().showRewarded(recordReward());  // rewarded adverts may show at launch: the player asks
    ASSERT_EQ(ads().card(), Card::Rewarded);
    EXPECT_TRUE(showing("HouseAdvertClose"));
    EXPECT_EQ(countdown(), "10");

    if (c.closeAfterFrames) {
      // One frame fewer, because the tap steps a frame itself and so closes the card in exactly
      // the frame that the case names.
      rt().advanceFrames(*c.closeAfterFrames - 1);
      tap("HouseAdvertClose");
    } else {
      rt().advanceSeconds(HouseAdvertising::kRewardedSeconds / 2);
      EXPECT_EQ(countdown(), "5");
      // 300 frames have passed; 299 more leave a single frame. The text still reads 1 then, so the
      // remaining time is rounded up, and the step that follows ends the advert.
      rt().advanceFrames(fullFrames / 2 - 1);
      EXPECT_EQ(countdown(), "1");
      EXPECT_EQ(ads().card(), Card::Rewarded);
      rt().step();
    }
    EXPECT_EQ(ads().card(), Card::None);
    EXPECT_TRUE(rewards_.empty());
    rt().step();
    EXPECT_THAT(rewards_, ElementsAre(c.earned));
  }
}

TEST_F(HouseAdvertisingTest, AnAppOpenCardFollowsAReturnFromTheBackgroundAfterTheLaunch) {
  start();
  std::vector<AppState> heard, heardByGone;
  ads().subscribeAppState([&](AppState s) { heard.push_back(s); });
  const int gone = ads().subscribeAppState([&](AppState s) { heardByGone.push_back(s); });
  // Removed before any notice is sent, so heardByGone has to stay empty.
  ads().unsubscribeAppState(gone);

  ads().notifyAppState(AppState::Background);
  ads().notifyAppState(AppState::Foreground);
  EXPECT_TRUE(heard.empty()) << "notices arrive on the next frame";
  rt().step();
  // Both notices come in one frame and in the order they were sent; neither swallows the other.
  EXPECT_THAT(heard, ElementsAre(AppState::Background, AppState::Foreground));
  EXPECT_TRUE(heardByGone.empty());
  EXPECT_FALSE(ads().isAppOpenAvailable()) << "not at launch";

  passLaunchQuiet();
  // No new return was reported since the launch. The one made during the quiet time is remembered
  // and becomes usable once that time is over.
  ASSERT_TRUE(ads().isAppOpenAvailable());
  ads().showAppOpen();
  ASSERT_EQ(ads().card(), Card::AppOpen);
  EXPECT_TRUE(showing("HouseAdvertClose"));
  tap("HouseAdvertClose");
  EXPECT_FALSE(ads().isAppOpenAvailable()) << "once per return";
  ads().showAppOpen();
  EXPECT_EQ(ads().card(), Card::None);

  // Only Foreground is sent here. Without a Background before it there is no return, so no card is
  // offered.
  ads().notifyAppState(AppState::Foreground);
  EXPECT_FALSE(ads().isAppOpenAvailable()) << "focus gained without having been away";
}

// ---- banner ----

TEST_F(HouseAdvertisingTest, TheBannerSitsAtTheEdgeOfAnyScreenAndTakesPressesOnlyOnItsStrip) {
  start();
  rt().setScreen({1080, 2340});  // taller than the canvas
  for (const BannerEdge edge : {BannerEdge::Top, BannerEdge::Bottom}) {
    SCOPED_TRACE(edge == BannerEdge::Top ? "top" : "bottom");
    ads().showBanner(edge);
    rt().step();
    ASSERT_TRUE(ads().bannerShown());
    // Held by value, because the same spot is tapped again after the banner has been hidden.
    const engine::Rect strip =
        rt().findObject("HouseAdvertBanner")->get<engine::UiImage>()->canvasRect();
    // Canvas y grows upwards and screen y downwards, so the top banner's strip.max must land on
    // pixel 0 and the bottom banner's strip.min on pixel 2340.
    const float edgeY =
        rt().camera().canvasToScreen(edge == BannerEdge::Top ? strip.max : strip.min).y;
    EXPECT_NEAR(edgeY, edge == BannerEdge::Top ? 0 : 2340, 0.5);
    EXPECT_NEAR(rt().camera().canvasToScreen(strip.min).x, 0, 0.5);
    EXPECT_NEAR(rt().camera().canvasToScreen(strip.max).x, 1080, 0.5);

    // Both edges run in one runtime and the count is not reset. Each pass adds two presses, so
    // before is 0 for the top and 2 for the bottom.
    const int before = gamePresses_;
    tapAt(strip.center());
    EXPECT_EQ(gamePresses_, before) << "the strip takes its presses";
    tapAt(kCentre);
    EXPECT_EQ(gamePresses_, before + 1) << "the rest of the screen is the game's";

    ads().hideBanner();
    tapAt(strip.center());
    EXPECT_EQ(gamePresses_, before + 2) << "a hidden banner takes no press";
  }

  ads().showBanner(BannerEdge::Bottom);
  tap("HouseAdvertBannerClose");
  EXPECT_FALSE(ads().bannerShown()) << "the player can close it";
}

TEST_F(HouseAdvertisingTest, TheBannerStepsAsideWhileACardShows) {
  start();
  passLaunchQuiet();
  ads().showBanner(BannerEdge::Top);
  ads().showInterstitial();
  EXPECT_FALSE(showing("HouseAdvertBanner"));
  tap("HouseAdvertClose");
  // The banner comes back by itself when the card closes, with no second showBanner.
  EXPECT_TRUE(showing("HouseAdvertBanner"));
}

// ---- adverts off ----

TEST_F(HouseAdvertisingTest, AdvertsOffShowNoAdvertAndGrantRewardsInTheNextFrame) {
  // The launch flag or the setting "on" turns adverts off. Another text such as "yes" leaves them
  // on.
  struct Case {
    bool flag;
    std::optional<std::string> setting;
    bool off;
  };
  // The stored setting is only ever added to, so the cases without it come first.
  for (const Case& c : {Case{false, std::nullopt, false}, Case{true, std::nullopt, true},
                        Case{false, "yes", false}, Case{false, "on", true}}) {
    SCOPED_TRACE(std::string(c.flag ? "flag" : "no flag") + ", setting " +
                 c.setting.value_or("unset"));
    if (c.setting) settings_.set("adsOff", *c.setting);
    start(c.flag);
    rewards_.clear();
    EXPECT_EQ(ads().adsOff(), c.off);
    // With the launch time over, it cannot be the reason that a card stays away.
    passLaunchQuiet();
    ads().showBanner(BannerEdge::Bottom);
    ads().notifyAppState(AppState::Background);
    ads().notifyAppState(AppState::Foreground);
    rt().step();
    EXPECT_EQ(ads().bannerShown(), !c.off);
    EXPECT_EQ(ads().isAppOpenAvailable(), !c.off);
    ads().showAppOpen();
    ads().showInterstitial();
    // With adverts on, the app-open card opened first and the interstitial request must not
    // replace it.
    EXPECT_EQ(ads().card(), c.off ? Card::None : Card::AppOpen);
    if (!c.off) continue;

    // Reached with adverts off only. The reward is then granted without a card, yet still a frame
    // later, so callers see the same timing as with an advert.
    ads().showRewarded(recordReward());
    EXPECT_EQ(ads().card(), Card::None);
    EXPECT_TRUE(rewards_.empty());
    rt().step();
    EXPECT_THAT(rewards_, ElementsAre(true));
  }
}

TEST_F(HouseAdvertisingTest, TurningAdvertsOffTakesTheBannerAwayAtTheNextFrame) {
  start();
  ads().showBanner(BannerEdge::Top);
  ASSERT_TRUE(showing("HouseAdvertBanner"));
  // Nothing calls hideBanner: the provider has to notice the changed setting by itself while
  // running.
  settings_.set("adsOff", "on");
  rt().step();
  EXPECT_FALSE(showing("HouseAdvertBanner"));
}

// ---- the layer among scenes ----

TEST_F(HouseAdvertisingTest, CardsStayAboveScenesLoadedAfterTheLayer) {
  start();
  passLaunchQuiet();
  ads().showInterstitial();
  // The new scene brings its own full-screen button, created after the advert layer. Creation
  // order must not lift it above the open card.
  loadGameScene(1);
  rt().step();
  tapAt(kCentre);
  EXPECT_EQ(gamePresses_, 0);
  tap("HouseAdvertClose");
  EXPECT_EQ(ads().card(), Card::None);
  tapAt(kCentre);
  EXPECT_EQ(gamePresses_, 1);
}

TEST_F(HouseAdvertisingTest, ItsLayerGoesWithItAndLeavesNoCallbackBehind) {
  start();
  ads().showRewarded(recordReward());
  // Read now, because the object disappears together with the provider.
  const Vec2 close = rt().findObject("HouseAdvertClose")->worldPosition().xy();
  ads_.reset();
  rt().step();
  EXPECT_FALSE(showing("HouseAdverts"));
  // The spot where the card's close button was now belongs to the game, and the unfinished
  // rewarded request is dropped without a report.
  tapAt(close);
  rt().step();
  EXPECT_TRUE(rewards_.empty());
  EXPECT_EQ(gamePresses_, 1);
}

// ---- a broken catalogue ----

class BrokenCatalogueTest : public HouseAdvertisingTest {
 protected:
  const testing_support::TemporaryFolder temporary_{"makeover_house_ads"};
  // Built from temporary_, so it must stay declared below it.
  const fs::path folder_ = temporary_.path() / "content";
};

TEST_F(BrokenCatalogueTest, ItIsLoggedAndNoAdvertShowsButConsentStillWorks) {
  std::ifstream shipped(fs::path(MAKEOVER_CONTENT_DIR) / HouseAdvertising::kCatalogueFile);
  const auto good = nlohmann::json::parse(shipped);
  struct Case {
    std::optional<std::string> text;  // nothing: no file
    std::string logged;
  };
  // Changes one value in a fresh copy, leaving good intact for the next case. Indexing by pointer
  // creates an entry that is missing, so the pointer must name one the shipped catalogue really
  // has.
  auto with = [&](const char* pointer, nlohmann::json value) {
    nlohmann::json copy = good;
    copy[nlohmann::json::json_pointer(pointer)] = std::move(value);
    return copy.dump();
  };
  // Each case has one fault, and the log must name its place: /cards/1/picture/file is reported as
  // cards[1].picture.file. The NUL is added as a string of length one, since a "\0" literal would
  // add nothing.
  const std::vector<Case> cases = {
      {std::nullopt, "cannot be read"},
      {"{\"badge\": ", "not valid JSON"},
      {"[]", "the file is not an object"},
      {with("/cards/1/picture/file", "../../secret.png"),
       "cards[1].picture.file must be a path inside the content folder"},
      {with("/pictures/close/file", "/etc/close.png"), "pictures.close.file must be a path"},
      {with("/banners/0/picture/width", 0), "banners[0].picture.width is not a whole number"},
      {with("/consent/text", 3), "consent.text is not a text"},
      {with("/cards", nlohmann::json::object()), "cards is not a list"},
      {good.dump() + std::string(1, '\0'), "not valid JSON (a NUL byte at byte"},
      {with("/consent/picture/file", "ads\\consent.webp"),
       "consent.picture.file must be a path inside the content folder: it may use only /"},
      {with("/consent/text", std::string(5000, 'a')),
       "consent.text holds 5000 bytes, more than the 4096 a text may hold"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.logged);
    // Clears the previous case's catalogue, without which the case with no file would find one.
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "ads");
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // start() reads it.
    if (c.text) std::ofstream(folder_ / HouseAdvertising::kCatalogueFile) << *c.text;
    log_.takeLines();
    rewards_.clear();
    start(false, folder_);
    // All three parts must stand in the same log line, not scattered over several.
    EXPECT_THAT(log_.lines(), Contains(AllOf(HasSubstr("house_ads.json"), HasSubstr(c.logged),
                                             HasSubstr("no adverts will show"))));

    passLaunchQuiet();
    ads().showBanner(BannerEdge::Top);
    ads().showInterstitial();
    ads().showRewarded(recordReward());
    EXPECT_EQ(ads().card(), Card::None);
    EXPECT_FALSE(ads().bannerShown());
    int closed = 0;
    ads().showConsentPopup([&] { ++closed; });
    // This text shows even when the catalogue is absent or its consent text is the broken part, so
    // the popup must have wording that does not come from the file.
    EXPECT_THAT(rt().findObject("HouseAdvertText")->get<engine::Text>()->text,
                HasSubstr("adverts of its own"));
    tap("HouseAdvertConsentOk");
    rt().step();
    EXPECT_EQ(closed, 1);
    EXPECT_THAT(rewards_, ElementsAre(false));
  }
}

}  // namespace
