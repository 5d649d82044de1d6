// The parents' corner of the built launch scene: the gate lets only a steady three-second press
// through, and the panel's switches change the stored adverts setting and the sound.

#include <gtest/gtest.h>

#include "content/child_hand.hpp"
#include "content/content_run.hpp"
#include "flow/parental_gate.hpp"
#include "platform/services/random.hpp"
#include "platform/ui.hpp"

namespace {

using testing_support::ChildHand;
using testing_support::ContentRun;

// Drives the parents' gate and panel of built scene 0 with simulated touches, then reads the
// outcome from the live objects, the stored settings and the runtime. SetUp runs the clock past
// the loading bar so that the gate is there before a test touches it. The panel counts as open
// when a look-up by name finds it and as closed when the look-up gives null. Each test has its own
// run, so a panel left open or a changed switch does not reach the next one.
class ParentsCorner : public ::testing::Test {
 protected:
  void SetUp() override {
    run.load(0);
    run.rt().advanceSeconds(3.2);  // the loading bar, then the main menu
    // A fatal failure in SetUp keeps the test body from running, so the tests can dereference
    // gate() straight away.
    ASSERT_NE(gate(), nullptr);
  }
  engine::GameObject* gate() { return run.rt().findObject("parentsgate"); }
  bool panelOpen() { return run.rt().findObject("parentscorner") != nullptr; }
  engine::GameObject& found(const char* name) {
    engine::GameObject* o = run.rt().findObject(name);
    EXPECT_NE(o, nullptr) << name;
    return *o;
  }

  ContentRun run;
  // Built from run's runtime, so it must stay declared after run: members are initialised in
  // declaration order.
  ChildHand hand{run.rt()};
};

TEST_F(ParentsCorner, TheGateRefusesTapsAndShortPressesAndLetsASteadyHoldThrough) {
  hand.tap(*gate());
  EXPECT_FALSE(panelOpen()) << "a quick tap";
  hand.hold(*gate(), makeover::ParentalGate::kHoldSeconds - 0.2);
  EXPECT_FALSE(panelOpen()) << "a press let go too soon";
  EXPECT_EQ(found("holdring").get<engine::UiImage>()->fill, 0) << "the ring empties again";

  // A child tapping away: many presses of every length under the hold, with short gaps.
  engine::Random random(7);
  // The longest press is 150 / 60 = 2.5 seconds, under the three-second hold, yet the presses
  // together last far longer. The panel staying shut shows that hold time does not add up across
  // presses.
  for (int i = 0; i < 60; ++i) {
    hand.hold(*gate(), random.range(1, 150) / 60.0);
    hand.waitSeconds(random.range(1, 20) / 60.0);
  }
  EXPECT_FALSE(panelOpen()) << "a stream of taps";

  // The press is sent by hand, not through hold(), because the ring has to be read halfway. The
  // gate sits on the canvas, hence canvasToScreen.
  const engine::Vec2 at = run.rt().camera().canvasToScreen(gate()->worldPosition().xy());
  run.rt().pushPointer({engine::PointerPhase::Down, at});
  run.rt().advanceSeconds(makeover::ParentalGate::kHoldSeconds / 2);
  EXPECT_NEAR(found("holdring").get<engine::UiImage>()->fill, 0.5f, 0.02f) << "the ring fills";
  // The extra 0.05 seconds carries the press past the threshold, so frame rounding cannot leave it
  // short.
  run.rt().advanceSeconds(makeover::ParentalGate::kHoldSeconds / 2 + 0.05);
  run.rt().pushPointer({engine::PointerPhase::Up, at});
  run.rt().step();
  EXPECT_TRUE(panelOpen()) << "a steady hold";
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(run.errors().empty()) << run.errors().front();
}

TEST_F(ParentsCorner, ThePanelTurnsAdvertsAndSoundOffSaysWherePicturesGoAndCloses) {
  hand.hold(*gate(), makeover::ParentalGate::kHoldSeconds + 0.1);
  ASSERT_TRUE(panelOpen());
  EXPECT_EQ(found("picturesfolder").get<engine::Text>()->text, "Saved pictures are in photos");

  hand.tap(found("advertsswitch"));
  // The setting records that adverts are off, so "on" goes with the switch-off picture.
  EXPECT_EQ(run.engine.settings.get("adsOff"), "on");
  EXPECT_EQ(found("advertsswitch").get<engine::UiImage>()->picture->name, "switch-off");
  hand.tap(found("advertsswitch"));
  EXPECT_EQ(run.engine.settings.get("adsOff"), "off");

  hand.tap(found("soundswitch"));
  EXPECT_TRUE(run.rt().audioPaused());
  EXPECT_EQ(found("soundswitch").get<engine::UiImage>()->picture->name, "switch-off");
  hand.tap(found("soundswitch"));
  EXPECT_FALSE(run.rt().audioPaused());

  hand.tap(found("closebtn"));
  EXPECT_FALSE(panelOpen());
  EXPECT_NE(run.rt().findObject("playbtn"), nullptr) << "the main menu is as it was";
  EXPECT_TRUE(run.errors().empty()) << run.errors().front();
}

}  // namespace
