/*
 * Exercises the advert façade against a scripted advertising service that counts calls and records
 * banners. A test loads a scene with a façade, or lets `instance` create one, then moves time on
 * by frames and reads the service, settings and log. Start-up runs in stages: package
 * initialisation, the consent popup where needed, then the banner after two waits of a second. App
 * state notices are queued and take effect only at the next frame, so a step must follow each one
 * before its result is checked.
 */
#include "services/advert_facade.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "game_classes.hpp"
#include "platform/runtime.hpp"
#include "support/engine_fixture.hpp"

namespace {

using engine::AppState;
using engine::BannerEdge;
using makeover::AdvertFacade;

class AdvertFacadeTest : public ::testing::Test {
 protected:
  void SetUp() override { makeover::registerGameClasses(engine.registry); }

  engine::Runtime& rt() { return *engine.runtime; }
  engine::ScriptedAdvertising& ads() { return engine.services.ads(); }

  // Loads a scene holding one façade object named `name`.
  AdvertFacade& loadFacadeScene(int index, const std::string& name = "ads", bool showBanner = true,
                                bool onTop = false) {
    // Filled in by the builder, which the load runs before it returns. The switches are set before
    // any frame is stepped. The returned reference does not follow the object's lifetime, so tests
    // that may outlive the façade wrap it in a Ref.
    AdvertFacade* made = nullptr;
    engine.load(
        [&](engine::Runtime& r) {
          made = &r.createObject(name).add<AdvertFacade>();
          made->showsBanner = showBanner;
          made->bannerOnTop = onTop;
        },
        index);
    return *made;
  }

  // Matches a whole line exactly, anywhere in the log so far, so an earlier line can also satisfy
  // it.
  bool logged(const std::string& line) const {
    const auto& lines = engine.log.lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }

  testing_support::Engine engine;
};

TEST_F(AdvertFacadeTest, ASecondFacadeInALaterSceneDestroysItselfAndThePackageStartsOnce) {
  engine::Ref<AdvertFacade> first(&loadFacadeScene(0, "first"));
  rt().step();
  // The Ref is taken before the next step, while the rejected façade still exists although it has
  // already left the scene. After that step the Ref must read as empty.
  engine::Ref<AdvertFacade> second(&loadFacadeScene(1, "second"));

  EXPECT_EQ(rt().findObject("second"), nullptr) << "out of the scene at once";
  rt().step();
  EXPECT_FALSE(second);
  ASSERT_TRUE(first);
  EXPECT_EQ(rt().countBehaviours("ADScript"), 1u);
  EXPECT_EQ(&AdvertFacade::instance(rt()), first.get());
  EXPECT_EQ(ads().initCalls(), 1);
  EXPECT_EQ(ads().subscriberCount(), 1);
}

// Pins only that one façade remains and the package starts once, not which of the two survives.
TEST_F(AdvertFacadeTest, TwoFacadesInOneSceneLeaveExactlyOne) {
  engine.load([](engine::Runtime& r) {
    r.createObject("a").add<AdvertFacade>();
    r.createObject("b").add<AdvertFacade>();
  });
  rt().step();
  EXPECT_EQ(rt().countBehaviours("ADScript"), 1u);
  EXPECT_EQ(ads().initCalls(), 1);
}

TEST_F(AdvertFacadeTest, StartUpWaitsForThePackageHoweverManyFramesThatTakes) {
  ads().initialized = false;
  loadFacadeScene(0);
  // Five seconds without the package being ready: it is asked to start once, and neither popup nor
  // banner may appear.
  rt().advanceFrames(300);
  EXPECT_EQ(ads().initCalls(), 1);
  EXPECT_EQ(ads().consentShown(), 0);
  EXPECT_TRUE(ads().banners().empty());

  ads().initialized = true;
  rt().step();
  EXPECT_EQ(ads().consentShown(), 1);
  // Counted from the frame that showed the popup: after 119 frames there is no banner yet, and the
  // 120th, at 2 s, brings it.
  rt().advanceFrames(119);  // two successive waits of 1 s
  EXPECT_TRUE(ads().banners().empty());
  rt().step();
  EXPECT_EQ(ads().banners(), std::vector<BannerEdge>{BannerEdge::Bottom});

  rt().advanceSeconds(5);
  EXPECT_EQ(ads().consentShown(), 1) << "the start-up sequence runs once";
  EXPECT_EQ(ads().banners().size(), 1u);
}

TEST_F(AdvertFacadeTest, ConsentPopupOnlyUntilClosedOnceButTheBannerComesEitherWay) {
  struct Case {
    std::optional<std::string> stored;
    bool popupShown;
  };
  // Only the exact text "ok" suppresses the popup; "ok " with a trailing space still counts as not
  // agreed.
  for (const Case& c :
       {Case{std::nullopt, true}, Case{"no", true}, Case{"ok ", true}, Case{"ok", false}}) {
    // A new engine for each case, so that stored settings and call counts start afresh. The
    // fixture's SetUp covers only its own engine, hence the second registration.
    testing_support::Engine fresh;
    makeover::registerGameClasses(fresh.registry);
    if (c.stored) fresh.settings.set("gdrp", *c.stored);
    fresh.load(
        [](engine::Runtime& r) { r.createObject("ads").add<AdvertFacade>().showsBanner = true; });
    fresh.runtime->advanceSeconds(3);
    SCOPED_TRACE(c.stored.value_or("(none)"));
    EXPECT_EQ(fresh.services.ads().consentShown(), c.popupShown ? 1 : 0);
    EXPECT_EQ(fresh.settings.get("gdrp"), "ok");
    EXPECT_EQ(fresh.services.ads().banners().size(), 1u);
  }
}

TEST_F(AdvertFacadeTest, ConsentIsStoredWhenThePopupClosesNotBefore) {
  // Keeps the popup open until closeConsent() is called, which separates showing it from storing
  // the answer.
  ads().consentClosesAtOnce = false;
  loadFacadeScene(0);
  rt().advanceSeconds(3);
  EXPECT_EQ(ads().consentShown(), 1);
  EXPECT_EQ(engine.settings.get("gdrp"), std::nullopt);
  EXPECT_EQ(ads().banners().size(), 1u) << "the banner does not wait for the popup";

  ads().closeConsent();
  rt().step();
  EXPECT_EQ(engine.settings.get("gdrp"), "ok");
}

TEST_F(AdvertFacadeTest, BannerEdgeFollowsTheSceneAndNeverShowsWhenSwitchedOff) {
  struct Case {
    bool showBanner, onTop;
    std::vector<BannerEdge> expected;
  };
  for (const Case& c :
       {Case{true, true, {BannerEdge::Top}}, Case{true, false, {BannerEdge::Bottom}},
        Case{false, true, {}}, Case{false, false, {}}}) {
    testing_support::Engine fresh;
    makeover::registerGameClasses(fresh.registry);
    fresh.load([&](engine::Runtime& r) {
      AdvertFacade& facade = r.createObject("ads").add<AdvertFacade>();
      facade.showsBanner = c.showBanner;
      facade.bannerOnTop = c.onTop;
    });
    // Well past the 2 s start-up, so an empty list means that no banner comes, not that it is
    // still due. With the banner switched off, the edge setting has no effect.
    fresh.runtime->advanceSeconds(10);
    EXPECT_EQ(fresh.services.ads().banners(), c.expected)
        << "isShowBanner " << c.showBanner << ", isOnTop " << c.onTop;
  }
}

TEST_F(AdvertFacadeTest, ForegroundShowsTheAppOpenAdvertOnlyWhenOneIsReadyAndIsLoggedEitherWay) {
  loadFacadeScene(0);
  rt().step();

  ads().appOpenReady = false;
  ads().emitAppState(AppState::Foreground);
  // Nothing is logged yet, because the notice waits for the next frame.
  EXPECT_FALSE(logged("App State changed to : Foreground"));
  rt().step();  // the notice arrives at the frame pump
  EXPECT_EQ(ads().appOpenShown(), 0);
  EXPECT_TRUE(logged("App State changed to : Foreground"));

  ads().appOpenReady = true;
  ads().emitAppState(AppState::Background);
  rt().step();  // the notice arrives at the frame pump
  EXPECT_EQ(ads().appOpenShown(), 0);
  EXPECT_TRUE(logged("App State changed to : Background"));

  // The Foreground line is already in the log from the first notice, so this last part checks the
  // advert count alone.
  ads().emitAppState(AppState::Foreground);
  rt().step();  // the notice arrives at the frame pump
  EXPECT_EQ(ads().appOpenShown(), 1);
}

TEST_F(AdvertFacadeTest, ADestroyedFacadeHearsNoMoreNotices) {
  AdvertFacade& facade = loadFacadeScene(0);
  rt().step();
  // The local reference must not be used after the next step, which completes the destruction.
  rt().destroy(facade.gameObject());
  rt().step();
  EXPECT_EQ(ads().subscriberCount(), 0);
  // Empties the log, so that any line found afterwards can come only from the notice below.
  engine.log.takeLines();
  ads().emitAppState(AppState::Foreground);
  rt().step();  // the notice arrives at the frame pump
  EXPECT_TRUE(engine.log.lines().empty());
}

TEST_F(AdvertFacadeTest, InstanceReturnsTheScenesFacadeAndShowsInterstitialsThroughIt) {
  AdvertFacade& facade = loadFacadeScene(0);
  // No frame has run since the load: the façade must be available through `instance` as soon as
  // its scene is built.
  EXPECT_EQ(&AdvertFacade::instance(rt()), &facade);
  AdvertFacade::instance(rt()).showInterstitial();
  EXPECT_EQ(ads().interstitials(), 1);
}

TEST_F(AdvertFacadeTest, InstanceMakesABareFacadeWhenNoneLivesAndNeverHandsOutOneOfAnEndedRuntime) {
  engine.load([](engine::Runtime&) {});
  AdvertFacade& bare = AdvertFacade::instance(rt());
  EXPECT_EQ(&AdvertFacade::instance(rt()), &bare);
  bare.showInterstitial();
  EXPECT_EQ(ads().interstitials(), 1);
  EXPECT_EQ(ads().initCalls(), 1) << "a bare façade starts the package too";
  // Longer than the 2 s after which a façade with its banner switched on would show one.
  rt().advanceSeconds(3);
  EXPECT_TRUE(ads().banners().empty()) << "a bare façade shows no banner";

  engine::Ref<AdvertFacade> old(&bare);
  // Ends the runtime while the Ref is still held; the Ref must then read as empty. The second
  // engine checks that `instance` makes a façade belonging to the new runtime and that its
  // interstitial reaches the new service.
  engine.runtime.reset();
  EXPECT_FALSE(old);
  testing_support::Engine next;
  makeover::registerGameClasses(next.registry);
  next.load([](engine::Runtime&) {});
  AdvertFacade& made = AdvertFacade::instance(*next.runtime);
  EXPECT_EQ(&made.runtime(), next.runtime.get());
  made.showInterstitial();
  EXPECT_EQ(next.services.ads().interstitials(), 1);
}

TEST_F(AdvertFacadeTest, BareFacadeSurvivesSceneLoads) {
  engine.load([](engine::Runtime&) {});
  // Held through a Ref because the next load replaces the scene; a plain reference could not show
  // whether the façade survived.
  engine::Ref<AdvertFacade> bare(&AdvertFacade::instance(rt()));
  engine.load([](engine::Runtime&) {}, 1);
  ASSERT_TRUE(bare);
  EXPECT_EQ(&AdvertFacade::instance(rt()), bare.get());
}

}  // namespace
