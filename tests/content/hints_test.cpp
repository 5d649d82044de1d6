// The hint in every built scene, on every phone shape: the hand shows the first thing to do at
// once, goes at the touch and comes back after 4 s without one; and through the selection screen
// and the spa's first step, each next thing to do in turn; a tapping hand stays on the screen.

#include <gtest/gtest.h>

#include <string>

#include "content/child_hand.hpp"
#include "content/content_run.hpp"
#include "flow/game_state.hpp"
#include "flow/hint.hpp"
#include "flow/hint_coach.hpp"
#include "flow/hint_placement.hpp"
#include "flow/scene_plan.hpp"
#include "platform/ui.hpp"
#include "spa/spa_controller.hpp"
#include "spa/spa_layout.hpp"

namespace {

using makeover::HintCoach;
using testing_support::ChildHand;
using testing_support::ContentRun;

class Hints : public testing::Test {
 protected:
  // Every run starts as a launch does: no model picked yet.
  void SetUp() override { makeover::GameState::instance().modelPicked = false; }
  engine::Runtime& rt() { return run.rt(); }
  const HintCoach& coach() { return *rt().findBehaviour<HintCoach>(); }
  // What the shown hint sits under, or "" while none shows.
  std::string showing() {
    const makeover::Hint* h = coach().showing();
    return h ? h->gameObject().parent()->name() : "";
  }
  // Waits up to `seconds` for a hint to show; how long it took, or -1.
  double waitForHint(double seconds) {
    for (double t = 0; t <= seconds; t += engine::Runtime::kFrameSeconds) {
      if (!showing().empty()) return t;
      rt().step();
    }
    return -1;
  }
  // A press and release where nothing takes it: the top middle of the screen.
  void touchNothing() {
    const engine::Vec2 top{static_cast<float>(rt().screen().width) / 2, 40};
    rt().pushPointer({engine::PointerPhase::Down, top});
    rt().step();
    EXPECT_EQ(showing(), "") << "the hint goes at the touch";
    rt().pushPointer({engine::PointerPhase::Up, top});
    rt().step();
  }
  // After a touch, no hint for almost 4 s, then the same one again.
  void comesBackAfterAPause(const std::string& what) {
    touchNothing();
    rt().advanceSeconds(HintCoach::kIdleSeconds - 0.3);
    EXPECT_EQ(showing(), "") << "not before 4 s without a touch";
    EXPECT_GE(waitForHint(0.6), 0) << "back after 4 s";
    EXPECT_EQ(showing(), what);
  }
  engine::GameObject& named(const std::string& name) {
    for (engine::GameObject* o : rt().objects(true)) {
      if (o->name() == name) return *o;
    }
    throw std::runtime_error("no object named " + name);
  }

  ContentRun run;
  ChildHand hand{run.rt()};
};

class HintsInEveryScene : public Hints, public testing::WithParamInterface<int> {};

TEST_P(HintsInEveryScene, TheFirstThingToDoShowsAtOnceGoesAtTheTouchAndComesBackAfter4s) {
  // On a 9:16 screen and on tall phones.
  for (const engine::Screen shape :
       {engine::Screen{1080, 1920}, engine::Screen{1170, 2532}, engine::Screen{1080, 2400}}) {
    SCOPED_TRACE(std::to_string(shape.width) + " x " + std::to_string(shape.height));
    rt().setScreen(shape);
    run.load(GetParam());
    // The menu comes after the 3 s loading bar; a scene's first tool slides in first.
    const double shownAfter = waitForHint(GetParam() == makeover::scenes::kLaunch ? 4.0 : 3.5);
    ASSERT_GE(shownAfter, 0) << "a hint shows without waiting for a pause";
    comesBackAfterAPause(showing());
  }
  EXPECT_TRUE(run.errors().empty());
}

INSTANTIATE_TEST_SUITE_P(EveryScene, HintsInEveryScene,
                         testing::Range(makeover::scenes::kLaunch,
                                        makeover::scenes::modelScene(9) + 1));

TEST_F(Hints, TheSelectionScreenShowsAFigureThenPlayThenTheSpaItsFirstStepAndItsTool) {
  run.load(makeover::scenes::kSelection);
  ASSERT_GE(waitForHint(0.3), 0);
  EXPECT_EQ(showing(), "figure1");

  // Something new to do waits for a pause: the play button after a figure is picked.
  hand.tap(named("figure3"));
  rt().advanceSeconds(HintCoach::kIdleSeconds - 0.3);
  EXPECT_EQ(showing(), "");
  ASSERT_GE(waitForHint(0.6), 0);
  EXPECT_EQ(showing(), "playobj");

  // The spa's first step shows at once as the selection screen goes.
  hand.tap(named("playobj"));
  ASSERT_GE(waitForHint(0.3), 0);
  EXPECT_EQ(showing(), "cracksbtn");

  // Its tool comes in; after a pause the hand drags it onto the cracked skin.
  hand.tap(named("cracksbtn"));
  rt().advanceSeconds(HintCoach::kIdleSeconds - 0.3);
  EXPECT_EQ(showing(), "");
  ASSERT_GE(waitForHint(0.6), 0);
  EXPECT_EQ(showing(), "cracktool");
  EXPECT_TRUE(named("hinthand").activeInHierarchy());
  EXPECT_FALSE(named("hinttap").activeInHierarchy()) << "no glow away from a button";
  EXPECT_TRUE(run.errors().empty());
}

TEST_F(Hints, AFinishedSpaStepsButtonShowsATickAndTheNextOneItsHint) {
  run.load(makeover::scenes::kSelection);
  hand.tap(named("figure1"));
  hand.tap(named("playobj"));
  hand.tap(named("cracksbtn"));
  hand.waitSeconds(0.5);
  const auto& spa = *rt().findBehaviour<makeover::SpaController>();
  engine::GameObject& tool = *spa.crackTool;
  std::vector<engine::GameObject*> dots;
  for (engine::GameObject* d : spa.crackDots->children()) dots.push_back(d);
  hand.paint(tool, dots);
  hand.waitSeconds(1.5);  // the tool goes home
  engine::GameObject& cracks = *spa.firstPanel->child(0);
  EXPECT_TRUE(cracks.child(makeover::spa_layout::kStepTickChild)->activeSelf());
  EXPECT_FALSE(spa.firstPanel->child(1)->child(makeover::spa_layout::kStepTickChild)->activeSelf());
  EXPECT_GE(waitForHint(HintCoach::kIdleSeconds + 0.5), 0);
  EXPECT_EQ(showing(), "pimplesbtn");
}

TEST(HintPlacement, ATapsHandStaysOnTheScreenAndItsFingertipOnTheTarget) {
  namespace place = makeover::hint_placement;
  // Far from the edge the fingertip rests on the centre; near it, higher on the target, but
  // never beyond it. A left hand comes in as the mirror image of a right one.
  for (const place::Hand hand : {place::Hand::Right, place::Hand::Left}) {
    EXPECT_EQ(place::tap({0, 0}, 200, -960, 150, hand).at.y, 0);
    const place::HandGesture low = place::tap({0, -800}, 200, -960, 150, hand);
    EXPECT_NEAR(low.at.y + low.from.y - 150, -960, 0.01);
    EXPECT_EQ(place::tap({0, -950}, 200, -960, 150, hand).at.y, -950 + place::kTapReach * 200);
  }
  const place::HandGesture right = place::tap({0, 0}, 200, -960, 150, place::Hand::Right);
  const place::HandGesture left = place::tap({0, 0}, 200, -960, 150, place::Hand::Left);
  EXPECT_GT(right.from.x, 0);  // from the lower right
  EXPECT_EQ(left.from.x, -right.from.x);
  EXPECT_EQ(left.from.y, right.from.y);
}

}  // namespace
