/*
 * Runs InAppUpdateCheck on an object named "update" against a scripted store that counts
 * information requests and records the updates started. A check asks in one frame, gets its answer
 * some frames later and then starts an update if the answer permits, so tests step once to see the
 * request and advance three frames to see the outcome. That a check has been made is remembered
 * across scenes and engines until resetRunForTesting() clears it.
 */
#include "services/in_app_update_check.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "game/services/once_per_run_fixture.hpp"
#include "platform/runtime.hpp"

namespace {

using makeover::InAppUpdateCheck;

class InAppUpdateTest : public testing_support::OncePerRunTest<InAppUpdateCheck> {
 protected:
  engine::ScriptedUpdate& store() { return engine.services.update(); }
  // A second updater in the same test needs another index, so that it arrives as a later scene.
  void loadUpdater(int index = 0) {
    engine.load([](engine::Runtime& r) { r.createObject("update").add<InAppUpdateCheck>(); },
                index);
  }
  void pressButton() {
    // Goes through the registry by class and method name. These are plain strings, so a rename
    // there shows up when the tests run, not when they compile.
    rt().callMethod(*rt().findObject("update"), "inAppUpdateM", "CheckForUpdatebutonFunc", {});
  }
};

TEST_F(InAppUpdateTest, StartsTheImmediateUpdateOnlyWhenOneIsAvailableAndAllowed) {
  struct Case {
    bool available, immediateAllowed, started;
  };
  for (const Case& c : {Case{true, true, true}, Case{false, true, false}, Case{true, false, false},
                        Case{false, false, false}}) {
    SCOPED_TRACE(testing::Message()
                 << "available " << c.available << ", immediate allowed " << c.immediateAllowed);
    // The fixture resets only around the whole test. Without this, the first case would use up the
    // run's check and the later ones would send no request.
    InAppUpdateCheck::resetRunForTesting();
    testing_support::Engine fresh;
    makeover::registerGameClasses(fresh.registry);
    fresh.services.update().available = c.available;
    fresh.services.update().immediateAllowed = c.immediateAllowed;
    fresh.services.update().versionCode = 42;
    fresh.load([](engine::Runtime& r) { r.createObject("update").add<InAppUpdateCheck>(); });
    fresh.runtime->step();
    EXPECT_EQ(fresh.services.update().infoRequests(), 1);
    EXPECT_TRUE(fresh.services.update().updatesStarted().empty()) << "waits for the answer";
    fresh.runtime->advanceFrames(3);
    const auto& started = fresh.services.update().updatesStarted();
    // Stops here on a wrong count, because started[0] is read next.
    ASSERT_EQ(started.size(), c.started ? 1u : 0u);
    if (c.started) {
      EXPECT_EQ(started[0].info, (engine::UpdateInfo{true, 42, true}));
      EXPECT_FALSE(started[0].allowAssetPackDeletion);
    }
    EXPECT_TRUE(fresh.log.lines().empty()) << "the game says nothing of its own";
  }
}

TEST_F(InAppUpdateTest, AFailedRequestEndsTheCheck) {
  store().infoFails = true;
  loadUpdater();
  rt().advanceFrames(3);
  EXPECT_EQ(store().infoRequests(), 1);
  EXPECT_TRUE(store().updatesStarted().empty());
}

TEST_F(InAppUpdateTest, ChecksOnItsOwnOncePerRunAndAtEveryButtonPress) {
  // The immediate kind is not set here, so the updates expected below also rely on the scripted
  // store allowing it by default.
  store().available = true;
  loadUpdater();
  rt().advanceFrames(3);
  loadUpdater(1);
  rt().advanceFrames(3);
  EXPECT_EQ(store().infoRequests(), 1) << "a later scene's updater does not check by itself";

  // Two presses with no frame between them must not merge: one automatic check and two presses
  // make three requests.
  pressButton();
  pressButton();
  rt().advanceFrames(3);
  EXPECT_EQ(store().infoRequests(), 3);
  EXPECT_EQ(store().updatesStarted().size(), 3u) << "each press is a sequence of its own";
}

TEST_F(InAppUpdateTest, DoesNothingWhereThePlatformHasNoUpdateService) {
  engine::Services services = engine.services.view();
  services.update = nullptr;
  // The services are handed over at construction, so removing one takes a new runtime, which then
  // needs its frame pump set again.
  engine.runtime =
      std::make_unique<engine::Runtime>(engine.registry, services, engine.settings, engine.log);
  engine.runtime->setFramePump([this] { engine.services.pump(); });
  loadUpdater();
  rt().step();
  pressButton();
  rt().advanceFrames(3);
  EXPECT_EQ(store().infoRequests(), 0);
  EXPECT_TRUE(engine.log.lines().empty());
}

TEST_F(InAppUpdateTest, AnUpdaterGoneBeforeTheAnswerStartsNoUpdate) {
  store().available = true;
  loadUpdater();
  // One frame sends the request but does not bring the answer, so the object is destroyed while
  // the answer is still on its way.
  rt().step();
  rt().destroyImmediate(*rt().findObject("update"));
  rt().advanceFrames(3);
  EXPECT_TRUE(store().updatesStarted().empty());
}

}  // namespace
