// Model one's scene: one accepted touch, completion, the eye hand-offs, the buttons after the
// right eye, the other-makeup chain's lens hand-off and the lens, hair and dress stage.

#include <gtest/gtest.h>

#include "game/makeup/model_scene.hpp"
#include "makeup/core/new_lens.hpp"
#include "makeup/core/scene_layout.hpp"
#include "makeup/core/tool_drag.hpp"
#include "platform/runtime.hpp"

namespace {

using engine::MaskMode;
using engine::Vec3;
using makeover::findStrokeStepKind;
using testing_support::ChainSpec;
using testing_support::ModelScene;

// Follows model one's scene from a single contact through completion and the eye hand-offs to the
// lenses, hair, dress and adverts. Tests either touch dots through the scene helper or call the
// scene controller directly where a player would press a button, then advance the runtime by hand,
// 60 frames to the second. Many start in the middle by switching on the objects that earlier
// stages would have shown. Haptic taps are recorded by the scene's probe, together with the state
// of the step being watched at that moment. Positions and scales are compared in all three
// coordinates, to 1e-4.
void expectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4);
  EXPECT_NEAR(a.y, b.y, 1e-4);
  EXPECT_NEAR(a.z, b.z, 1e-4);
}

// GoogleTest builds a new fixture for each test, so a test may remove services or change names
// without restoring them. The completion numbers in play are 9 and 23 for the right eye, 11 for
// the left, and 21 and 7 for the other makeup.
class ModelOne : public ::testing::Test {
 protected:
  // Right eye: loweyeshade, eyeshade. Left eye: linertool. Other makeup: lipstick, tattoo1.
  ModelScene scene{ChainSpec{findStrokeStepKind("modleoneCollision"), {5, 0}, 2},
                   ChainSpec{findStrokeStepKind("modleoneCollision"), {2}},
                   ChainSpec{findStrokeStepKind("secCollision"), {0, 1}}};
  // The index is the place in the chain, not the row in the contact table: right(0) is row 5,
  // "loweyeshade", and right(1) is row 0, "eyeshade".
  testing_support::Step& right(std::size_t i) { return scene.chains[0][i]; }
  // The layer's mask mode tells the two states of a step apart: Inside while it is being painted,
  // None once it is complete.
  engine::SpriteRenderer& layerOf(testing_support::Step& s) {
    return *s.layer->get<engine::SpriteRenderer>();
  }
  // One audio source serves the whole scene, so a sound started by one step is seen by checks on
  // another.
  engine::AudioSource& brush() { return *scene.brush->get<engine::AudioSource>(); }
};

TEST_F(ModelOne, OneAcceptedTouchStampsTheDotAndGivesTapThenBrush) {
  auto& step = right(0);  // "loweyeshade": haptic tap and brush sound
  // Has to be set before the touch, because the probe reads the watched step's count and stamps at
  // the moment of the tap.
  scene.watched = &step;
  engine::GameObject& dot = *step.dots[3];
  scene.touch(step, dot);
  EXPECT_EQ(step.step->touches, 1);
  // Switching off the collider is what keeps a dot from being counted a second time.
  EXPECT_FALSE(dot.get<engine::CircleCollider>()->enabled());
  ASSERT_EQ(scene.stamps(step), 1u);
  engine::GameObject& stamp = *step.step->stampHolder->child(0);
  EXPECT_EQ(step.step->lastStamp.get(), &stamp);
  // The stamp goes where the dot is, not where the tool's tip happened to touch it.
  expectNear(stamp.worldPosition(), dot.worldPosition());
  EXPECT_NE(stamp.get<engine::SpriteMask>(), nullptr);
  // The tap came first, before the sound started and before the stamp.
  ASSERT_EQ(scene.probe.taps.size(), 1u);
  EXPECT_EQ(scene.probe.taps[0].stamps, 0u);
  EXPECT_FALSE(scene.probe.taps[0].brushPlaying);
  EXPECT_TRUE(brush().isPlaying());

  // A stamped dot does not count again; a playing brush is not restarted.
  scene.touch(step, dot);
  EXPECT_EQ(step.step->touches, 1);
  // Lets the sound run on a little; at position 0 a restart would look the same as no restart.
  scene.rt().advanceFrames(10);
  const double position = brush().position();
  scene.touch(step, *step.dots[4]);
  EXPECT_EQ(brush().position(), position);
  // Three contacts but two taps: the repeated dot gave no feedback either.
  EXPECT_EQ(scene.probe.taps.size(), 2u);
}

TEST_F(ModelOne, ContactsMatchingNoRowAreIgnoredWithoutFeedback) {
  auto& step = right(1);  // "eyeshade" counts "redupcol" dots
  auto* tipStep = right(0).step;
  // A real dot name of this class, but one that belongs to "highliter". Tool and dot must
  // therefore match within the same row; it is not enough that both names occur in the table.
  engine::GameObject& wrongDot = scene.rt().createObject("blackhigh");
  wrongDot.add<engine::CircleCollider>();
  scene.rt().step();
  // The handler is called directly, since this step's tool is not shown until the first step has
  // handed over.
  step.step->onContact(*wrongDot.get<engine::CircleCollider>());
  // Differs from the real name only in the case of its first letter, with a dot that would
  // otherwise count.
  step.tool->setName("Eyeshade");  // no row has this name
  step.step->onContact(*step.dots[0]->get<engine::CircleCollider>());
  step.tool->setName("eyeshade");
  tipStep->onContact(*wrongDot.get<engine::CircleCollider>());
  EXPECT_EQ(step.step->touches, 0);
  EXPECT_EQ(tipStep->touches, 0);
  EXPECT_TRUE(scene.probe.taps.empty());
  EXPECT_FALSE(brush().isPlaying());
  // A refused dot keeps its collider, so it is still there for the right tool later.
  EXPECT_TRUE(wrongDot.get<engine::CircleCollider>()->enabled());
  EXPECT_TRUE(step.dots[0]->get<engine::CircleCollider>()->enabled());
}

TEST_F(ModelOne, CompletesAtExactlyItsNumberAndHandsOverToTheNextTool) {
  auto& step = right(0);  // "loweyeshade" completes at 9
  auto& next = right(1);
  // One short of the completion number: all 8 stamps are there, yet the layer is still masked and
  // the tool can still be dragged.
  scene.touchDots(step, 8);
  EXPECT_EQ(layerOf(step).maskMode, MaskMode::Inside);
  EXPECT_EQ(scene.stamps(step), 8u);
  EXPECT_NE(step.tool->get<makeover::ToolDrag>(), nullptr);

  scene.touchDots(step, 1);
  // Taken before the frame is stepped, because the reference turns false when its object is
  // destroyed, and that is the way to see the stamps go.
  engine::ObjectRef holder = step.step->stampHolder;
  EXPECT_EQ(layerOf(step).maskMode, MaskMode::None);
  EXPECT_FALSE(step.group->activeSelf());
  EXPECT_FALSE(step.guide->activeSelf());
  EXPECT_FALSE(step.guide->get<engine::AuthoredTween>()->isPlaying());
  // The destroyed holder and the removed drag component are looked at only after this frame. It
  // also counts towards the timing below.
  scene.rt().step();
  EXPECT_FALSE(holder);  // the stamps went with their holder
  EXPECT_EQ(step.tool->get<makeover::ToolDrag>(), nullptr);
  // The step completed with dots left over; those were never touched, so their colliders are still
  // on although the group is hidden.
  EXPECT_TRUE(
      step.dots.back()->get<engine::CircleCollider>()->enabled());  // surplus dots untouched

  // With the single frame stepped above, this makes 60 frames. The finished tool goes back to the
  // slot first and leaves from there.
  scene.rt().advanceFrames(59);  // 1 s after the completing touch
  expectNear(step.tool->localPosition(), makeover::kToolSlot);
  EXPECT_FALSE(next.tool->activeSelf());
  scene.rt().advanceFrames(60);  // 2 s: at the exit, the next step appears
  // The exit lies at x = 7, at the height the tool started from.
  expectNear(step.tool->localPosition(), {7, step.step->toolStart.y, 0});
  EXPECT_TRUE(next.tool->activeSelf());
  EXPECT_TRUE(next.layer->activeSelf());
  EXPECT_TRUE(next.group->activeSelf());
  // The old tool stays switched on at its exit until the next one has arrived, so it must not be
  // expected to vanish at this point.
  EXPECT_TRUE(step.tool->activeSelf());
  scene.rt().advanceFrames(60);  // 3 s: the next tool is in the slot, the old one hidden
  expectNear(next.tool->localPosition(), makeover::kToolSlot);
  EXPECT_FALSE(step.tool->activeSelf());
}

TEST_F(ModelOne, RightEyeEndsWithTheZoomOntoTheLeftEyeAndTheButtons) {
  // The zoom is stated as it begins: until then the window keeps no picture larger than shown.
  EXPECT_FLOAT_EQ(scene.rt().greatestZoom(*scene.model), 1.0f);
  scene.sceneController().zoomOntoRightEye();
  EXPECT_FLOAT_EQ(scene.rt().greatestZoom(*scene.model), makeover::kEyeZoom);
  scene.rt().advanceSeconds(2);
  expectNear(scene.model->localScale(), {2.091f, 2.091f, 2.091f});
  // Runs 3 s past completion, which leaves the second tool in the slot and ready for its touches.
  scene.finish(right(0));
  auto& last = right(1);
  scene.touchDots(last, last.row->completion);
  // The second step is touched and timed separately, so that the clock stops exactly at the
  // hand-off; the helper's usual 3 s would run past it.
  scene.rt().advanceSeconds(2);  // at the exit: the hand-off
  EXPECT_TRUE(scene.nextButton->activeSelf());
  EXPECT_TRUE(scene.skipButton->activeSelf());
  EXPECT_TRUE(last.step->endedChain);
  EXPECT_TRUE(last.tool->activeSelf());  // stays at its exit position
  scene.rt().advanceSeconds(1);          // zoomed out
  expectNear(scene.model->localScale(), {1, 1, 1});
  expectNear(scene.model->localPosition(), {0, 0, 0});
  scene.rt().advanceSeconds(2);  // and onto the left eye
  expectNear(scene.model->localScale(), {2.091f, 2.091f, 2.091f});
  expectNear(scene.model->localPosition(), {3.5f, -1.95f, 0});
  // Zooming onto the left eye does not yet make it the current one. That changes when the left eye
  // is started, which waits for a button.
  EXPECT_TRUE(scene.sceneController().rightEyeCurrent);
}

TEST_F(ModelOne, NextStartsTheLeftEyeOneSecondLater) {
  // The buttons are switched on by hand, in place of playing the whole right eye first.
  scene.nextButton->setActive(true);
  scene.skipButton->setActive(true);
  // Only the difference counts, so adverts shown earlier in the scene do not matter.
  const int before = scene.ads().interstitials();
  scene.sceneController().nextAfterRightEye();
  EXPECT_FALSE(scene.nextButton->activeSelf());
  EXPECT_FALSE(scene.skipButton->activeSelf());
  EXPECT_FALSE(scene.groupTwoPanel->activeSelf());
  EXPECT_EQ(scene.ads().interstitials(), before + 1);
  auto& left = scene.chains[1][0];
  // 59 frames and then one more pin the delay to exactly 60 frames; a start one frame early or
  // late fails.
  scene.rt().advanceFrames(59);
  EXPECT_FALSE(left.tool->activeSelf());
  // The current eye changes together with the left eye's start, not with the press of the button.
  EXPECT_TRUE(scene.sceneController().rightEyeCurrent);
  scene.rt().step();
  EXPECT_TRUE(left.tool->activeSelf());
  EXPECT_TRUE(left.layer->activeSelf());
  EXPECT_FALSE(scene.sceneController().rightEyeCurrent);
}

TEST_F(ModelOne, LeftEyeEndsByBringingInTheOtherMakeup) {
  // Goes straight to the start of the left eye, without the button, its advert or its second of
  // delay.
  scene.sceneController().startLeftEye();
  scene.rt().step();
  auto& left = scene.chains[1][0];
  auto& firstOther = scene.chains[2][0];
  scene.touchDots(left, left.row->completion);
  scene.rt().advanceSeconds(2);
  // Hidden at the hand-off itself, unlike a tool inside a chain, which stays at its exit until the
  // next has arrived.
  EXPECT_FALSE(left.tool->activeSelf());
  EXPECT_TRUE(firstOther.tool->activeSelf());
  EXPECT_TRUE(firstOther.layer->activeSelf());
  EXPECT_FALSE(scene.nextButton->activeSelf());
  scene.rt().advanceSeconds(1);  // the slide starts after 1 s ...
  // Still outside at the right, at x = 7: the tool is switched on a second before it moves.
  expectNear(firstOther.tool->localPosition(), {7, -2.16f, 0});
  scene.rt().advanceSeconds(1);  // ... and takes 1 s
  expectNear(firstOther.tool->localPosition(), makeover::kToolSlot);
}

TEST_F(ModelOne, SkipWithAWatchedAdvertFinishesTheLeftEye) {
  scene.nextButton->setActive(true);
  scene.skipButton->setActive(true);
  scene.sceneController().skipWithRewardedAdvert();
  EXPECT_TRUE(scene.nextButton->activeSelf());  // nothing until the advert reports
  // The advert's outcome arrives with the next frame, not within the call, so everything the skip
  // does is checked after it.
  scene.rt().step();
  EXPECT_FALSE(scene.nextButton->activeSelf());
  EXPECT_FALSE(scene.skipButton->activeSelf());
  for (engine::GameObject* layer : scene.leftEyeLayers->children()) {
    EXPECT_TRUE(layer->activeSelf());
    // None shows the whole layer, as if each step had been painted to its end.
    EXPECT_EQ(layer->get<engine::SpriteRenderer>()->maskMode, MaskMode::None);
    EXPECT_FALSE(layer->child(0)->activeSelf());
    // A layer may have just one child, so the second is tested for null before it is read; a
    // missing one passes.
    EXPECT_FALSE(layer->child(1) && layer->child(1)->activeSelf());
  }
  EXPECT_FALSE(scene.chains[1][0].tool->activeSelf());
  EXPECT_FALSE(scene.groupTwoPanel->activeSelf());
  // The left eye is skipped, not started, so the marker never moves on to it.
  EXPECT_TRUE(scene.sceneController().rightEyeCurrent);
  auto& firstOther = scene.chains[2][0];
  scene.rt().advanceSeconds(2);
  expectNear(firstOther.tool->localPosition(), makeover::kToolSlot);
  EXPECT_TRUE(firstOther.layer->activeSelf());
  expectNear(scene.model->localScale(), {1, 1, 1});
}

TEST_F(ModelOne, ASkipRewardedDuringTheZoomOntoTheLeftEyeLeavesTheModelZoomedOut) {
  scene.finish(right(0));
  auto& last = right(1);
  scene.touchDots(last, last.row->completion);
  scene.rt().advanceSeconds(2);  // the hand-off: zoom out, the zoom onto the left eye waits 1 s
  ASSERT_TRUE(scene.skipButton->activeSelf());
  scene.sceneController().skipWithRewardedAdvert();
  scene.rt().step();  // the reward arrives before the zoom onto the left eye has begun
  // Long enough for the waiting zoom to begin and end. Had it not been called off, the model would
  // by now stand at scale 2.091 on the left eye, not at rest.
  scene.rt().advanceSeconds(4);
  expectNear(scene.model->localScale(), {1, 1, 1});
  expectNear(scene.model->localPosition(), {0, 0, 0});
}

TEST_F(ModelOne, ASkipRewardedWhileZoomingOntoTheLeftEyeStillEndsZoomedOut) {
  scene.finish(right(0));
  auto& last = right(1);
  scene.touchDots(last, last.row->completion);
  scene.rt().advanceSeconds(3.5);  // half way through the zoom onto the left eye
  // Here the zoom is already under way, so calling off a pending start is not enough: the running
  // movement must give way to the zoom out.
  scene.sceneController().skipWithRewardedAdvert();
  scene.rt().step();
  scene.rt().advanceSeconds(3);
  expectNear(scene.model->localScale(), {1, 1, 1});
  expectNear(scene.model->localPosition(), {0, 0, 0});
}

TEST_F(ModelOne, SkipWithAnAdvertClosedEarlyChangesNothing) {
  scene.nextButton->setActive(true);
  scene.skipButton->setActive(true);
  // Must be set before the call, as it decides what the advert will report.
  scene.ads().rewardedOutcome = false;
  scene.sceneController().skipWithRewardedAdvert();
  // Well past the frame in which a reward would arrive and the 2 s the next tool would need, so a
  // late effect would show.
  scene.rt().advanceSeconds(3);
  EXPECT_TRUE(scene.nextButton->activeSelf());
  EXPECT_TRUE(scene.skipButton->activeSelf());
  EXPECT_FALSE(scene.chains[2][0].tool->activeSelf());
  EXPECT_EQ(scene.chains[1][0].layer->get<engine::SpriteRenderer>()->maskMode, MaskMode::Inside);
}

TEST_F(ModelOne, WithoutAdvertisingOrHapticsSkipDoesNothingAndTouchesStillCount) {
  // Both services are optional: code that shows an advert or gives a tap has to test for null
  // first.
  scene.rt().services().ads = nullptr;
  scene.rt().services().haptics = nullptr;  // a browser has none
  scene.nextButton->setActive(true);
  scene.skipButton->setActive(true);
  scene.sceneController().skipWithRewardedAdvert();
  scene.rt().advanceSeconds(1);
  EXPECT_TRUE(scene.skipButton->activeSelf());
  auto& step = right(0);
  // Nine touches, each of which would give a tap. Without haptics the tap drops out while
  // stamping, counting and completion go on.
  scene.touchDots(step, step.row->completion);
  EXPECT_EQ(step.step->touches, step.row->completion);
  EXPECT_EQ(layerOf(step).maskMode, MaskMode::None);
}

TEST_F(ModelOne, OtherMakeupTapsAfterCountingAndEndsWithTheLensTray) {
  scene.sceneController().startOtherMakeup(makeover::ToolGroup::OtherMakeup);
  scene.rt().advanceSeconds(2);
  auto& lipstick = scene.chains[2][0];
  scene.watched = &lipstick;
  scene.touchDots(lipstick, 1);
  ASSERT_EQ(scene.probe.taps.size(), 1u);
  EXPECT_EQ(scene.probe.taps[0].num, 1);  // after the count
  // The opposite of the eye steps of this model, where the tap comes before both the stamp and the
  // count.
  EXPECT_EQ(scene.probe.taps[0].stamps, 1u);
  EXPECT_FALSE(brush().isPlaying());  // "lipstick" has no brush sound
  scene.finish(lipstick);

  auto& tattoo = scene.chains[2][1];
  // The probe reports on one step at a time, so it has to be pointed at the new one before its
  // first touch.
  scene.watched = &tattoo;
  scene.touchDots(tattoo, 1);
  EXPECT_TRUE(scene.probe.taps.back().brushPlaying);  // brush sound before the tap
  // The eyes must not take a lens while makeup is still being applied; their colliders come on
  // with the hand-off.
  EXPECT_FALSE(scene.lensTargets[0]->get<engine::CircleCollider>()->enabled());
  // One touch was made above, so 7 - 1 = 6 remain.
  scene.touchDots(tattoo, tattoo.row->completion - 1);
  scene.rt().advanceSeconds(2);
  EXPECT_TRUE(scene.lensTargets[0]->get<engine::CircleCollider>()->enabled());
  EXPECT_TRUE(scene.lensTargets[1]->get<engine::CircleCollider>()->enabled());
  EXPECT_TRUE(scene.lens->activeSelf());
  EXPECT_FALSE(tattoo.tool->activeSelf());
  scene.rt().advanceSeconds(1);
  expectNear(scene.lens->localPosition(), makeover::kLensTrayPosition);
}

TEST_F(ModelOne, ALensSweptAcrossBothEyesInOneFrameIsWornByOneEyeOnly) {
  // Sets up the lens stage by hand, as the end of the other makeup would leave it.
  scene.lens->setActive(true);
  for (auto* target : scene.lensTargets) target->get<engine::CircleCollider>()->setEnabled(true);
  scene.rt().step();
  engine::GameObject& lens = *scene.lenses[0];
  const Vec3 right = scene.lensTargets[0]->worldPosition();
  const Vec3 left = scene.lensTargets[1]->worldPosition();
  lens.setWorldPosition({right.x + 1, right.y, 0});
  // Gives the lens a frame at its starting point, a unit beyond the right eye, so that the next
  // move is taken as a path from there.
  scene.rt().step();
  lens.setWorldPosition({left.x - 1, left.y, 0});  // across both eyes in one frame
  scene.rt().step();
  // The path crosses both targets within one frame, yet one lens may count once only; otherwise
  // the stage would end with a lens left over.
  EXPECT_EQ(scene.sceneController().lensesPlaced, 1);
  EXPECT_TRUE(scene.lens->activeSelf()) << "the tray waits for the second lens";
  EXPECT_EQ(scene.lensTargets[0]->get<engine::SpriteRenderer>()->image, scene.newLens);
  EXPECT_NE(scene.lensTargets[1]->get<engine::SpriteRenderer>()->image, scene.newLens);
  // The second eye must still accept contacts, or the remaining lens could never be placed.
  EXPECT_TRUE(scene.lensTargets[1]->get<engine::CircleCollider>()->live());
}

TEST_F(ModelOne, LensStageHairAndDress) {
  scene.lens->setActive(true);
  for (auto* target : scene.lensTargets) target->get<engine::CircleCollider>()->setEnabled(true);
  scene.rt().step();
  // Calls the lens's handler directly, with no movement, then steps a frame so that a used lens is
  // really gone before the next check.
  auto contact = [&](engine::GameObject* lens, engine::GameObject* target) {
    lens->get<makeover::NewLens>()->onContact(*target->get<engine::CircleCollider>());
    scene.rt().step();
  };
  // A reference that notices destruction; the plain pointer in the scene's list must not be
  // followed once the lens has been used.
  engine::ObjectRef first(scene.lenses[0]);
  contact(scene.lenses[0], scene.lensTargets[0]);
  EXPECT_EQ(scene.sceneController().lensesPlaced, 1);
  EXPECT_FALSE(first);  // the lens is used up
  EXPECT_EQ(scene.lensTargets[0]->get<engine::SpriteRenderer>()->image, scene.newLens);
  EXPECT_TRUE(scene.lens->activeSelf());
  EXPECT_FALSE(scene.lensTargets[0]->get<engine::CircleCollider>()->live());

  contact(scene.lenses[1], scene.lenses[1]);  // not a lens target: ignored
  EXPECT_EQ(scene.sceneController().lensesPlaced, 1);
  contact(scene.lenses[1], scene.lensTargets[1]);
  EXPECT_EQ(scene.sceneController().lensesPlaced, 2);
  EXPECT_FALSE(scene.lens->activeSelf());
  EXPECT_TRUE(scene.hairButton->activeSelf());
  scene.rt().advanceSeconds(0.7);
  expectNear(scene.hairButton->localScale(), {1, 1, 1});

  const int ads = scene.ads().interstitials();
  scene.sceneController().chooseHair(scene.hair);
  EXPECT_EQ(scene.ads().interstitials(), ads) << "no advert over the new look";
  EXPECT_TRUE(scene.hair->get<engine::SpriteRenderer>()->drawn);
  EXPECT_FALSE(scene.hair->child(0)->activeSelf());
  // The hair button takes exactly 60 frames to shrink, and the dress button may not appear before
  // that.
  scene.rt().advanceFrames(59);
  EXPECT_FALSE(scene.dressButton->activeSelf());
  scene.rt().step();  // the hair button has shrunk to nothing
  EXPECT_TRUE(scene.dressButton->activeSelf());
  scene.rt().advanceSeconds(0.7);
  EXPECT_FALSE(scene.hairButton->activeSelf());
  expectNear(scene.dressButton->localScale(), {1, 1, 1});

  scene.sceneController().chooseDress(scene.dress);
  EXPECT_EQ(scene.engine.log.lines().back(), "dressbtn");
  EXPECT_TRUE(scene.dress->get<engine::SpriteRenderer>()->drawn);
  scene.rt().advanceSeconds(1);
  expectNear(scene.dressButton->localScale(), {0.1f, 0.1f, 0.1f});
  EXPECT_FALSE(scene.dressButton->activeSelf());
  EXPECT_TRUE(scene.doneButton->activeSelf());
  EXPECT_EQ(scene.bg->get<engine::SpriteRenderer>()->image, scene.festiveBackground);
  // The dress was chosen 1 + 0.7 = 1.7 s after the hair, inside the 3 s. Another 5 s have passed
  // by now, so an advert merely postponed from the hair choice would have been counted.
  scene.rt().advanceSeconds(4);
  EXPECT_EQ(scene.ads().interstitials(), ads) << "the dress came within 3 s: the advert is dropped";
}

// The other side of the rule: with no dress chosen in time, the advert does come, and only once.
TEST_F(ModelOne, TheHairChoicesAdvertWaitsUntilTheNewLookHasShownThreeSeconds) {
  scene.hairButton->setActive(true);
  scene.rt().step();
  const int ads = scene.ads().interstitials();
  scene.sceneController().chooseHair(scene.hair);
  // Stops 0.05 s, or three frames, before the advert is due; the 0.1 s further on then ends as far
  // beyond it.
  scene.rt().advanceSeconds(makeover::ModelSceneController::kLookShownBeforeAdvert - 0.05);
  EXPECT_EQ(scene.ads().interstitials(), ads);
  scene.rt().advanceSeconds(0.1);
  EXPECT_EQ(scene.ads().interstitials(), ads + 1);
}

}  // namespace
