// The chain endings of models two to ten: zoom, reset and direct hand-offs of the eyes, model
// two's separate dot groups, the lens hand-off and the necklace ending.

#include <gtest/gtest.h>

#include "game/makeup/model_scene.hpp"
#include "makeup/core/scene_layout.hpp"
#include "platform/runtime.hpp"

namespace {

using makeover::findStrokeStepKind;
using testing_support::ChainSpec;
using testing_support::ModelScene;

// Plays chains of models two to ten to their completing touch, moves the runtime's clock on and
// checks what has been shown, hidden or moved by then. Each scene takes three chain specs, reached
// afterwards as chains 0, 1 and 2; the eye tests use them as right eye, left eye and other makeup,
// while the face tests put the other makeup in chain 0 and leave the rest empty. Most checks hang
// on the time since the completing touch, 2 s being the moment of the hand-off. Scenes are built
// anew for each test or loop pass, so nothing carries over. Positions are compared in x and y
// only, to 1e-4.
void expectNearXY(engine::Vec3 a, engine::Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4);
  EXPECT_NEAR(a.y, b.y, 1e-4);
}

// The row numbers are indexes from 0 into the class's contact table: {2, 3} of "modleTwoeyemakeup"
// gives a "Tattoo" step followed by a "Tattoo2" step. The class name must be one the game knows,
// since the lookup's result is passed on unchecked. The literal 0 fills the field before
// spareTool, because the fields are set by position.
ChainSpec chain(const char* cls, std::vector<std::size_t> rows, bool spareTool = false) {
  return ChainSpec{findStrokeStepKind(cls), std::move(rows), 0, spareTool};
}

TEST(EyeHandOffs, ZoomHandOffOfModelsTwoAndThree) {
  for (const char* cls : {"modleTwoeyemakeup", "modlethreeEyemakeup"}) {
    SCOPED_TRACE(cls);
    ModelScene scene{chain(cls, {0}, true), chain(cls, {1}), chain("modelthreeothermakeup", {0})};
    auto& last = scene.chains[0][0];
    scene.finish(last);  // 3 s after the completing touch
    EXPECT_TRUE(scene.nextButton->activeSelf());
    EXPECT_TRUE(scene.skipButton->activeSelf());
    EXPECT_FALSE(last.tool->activeSelf());  // hidden once the spare tool reached the slot
    // Makes 5 s since the completing touch: 2 s to the hand-off, 1 s to zoom out, and the rest for
    // the move onto the left eye.
    scene.rt().advanceSeconds(2);
    expectNearXY(scene.model->localPosition(), {3.5f, -1.95f, 0});
  }
}

// Model nine is absent from the list because it has no left eye stage, and models one to three
// because they zoom and wait for a button.
TEST(EyeHandOffs, ResetHandOffShowsTheLeftEyeOneSecondLaterWithoutZoomOrButtons) {
  for (const char* cls : {"modlefourEyemakeup", "modlefiveEyemakeup", "modlesixEyemakeup",
                          "modlesevenEyemakeup", "modleeightEyemakeup", "modletenEyemakeup"}) {
    SCOPED_TRACE(cls);
    ModelScene scene{chain(cls, {0}), chain(cls, {1}), chain("modelfourothermakeup", {0})};
    auto& last = scene.chains[0][0];
    // Stops at 2 s, not at the usual 3, to catch the gap in which the right eye's tool has gone
    // and the left eye's has not yet come.
    scene.finish(last, 2);
    EXPECT_FALSE(last.tool->activeSelf());  // hidden at once
    EXPECT_FALSE(scene.chains[1][0].tool->activeSelf());
    scene.rt().advanceSeconds(1);
    EXPECT_TRUE(scene.chains[1][0].tool->activeSelf());
    EXPECT_TRUE(scene.chains[1][0].layer->activeSelf());
    EXPECT_FALSE(scene.sceneController().rightEyeCurrent);
    EXPECT_FALSE(scene.nextButton->activeSelf());
    expectNearXY(scene.model->localScale(), {1, 1, 1});

    // The left eye's end zooms out and starts the other makeup from tool group 2.
    scene.model->setLocalScale({2, 2, 2});
    auto& left = scene.chains[1][0];
    scene.rt().step();
    scene.finish(left, 2);
    EXPECT_FALSE(left.tool->activeSelf());
    EXPECT_TRUE(scene.chains[2][0].layer->activeSelf());
    // Time for the next tool to slide into the slot. The scale checked next was set to 2 by hand,
    // so finding 1 shows that the left eye's ending really zooms out.
    scene.rt().advanceSeconds(2);
    expectNearXY(scene.model->localScale(), {1, 1, 1});
    expectNearXY(scene.chains[2][0].tool->localPosition(), makeover::kToolSlot);
  }
}

TEST(EyeHandOffs, ModelNineGoesStraightToTheOtherMakeupFromToolGroupOne) {
  ModelScene scene{chain("modlenineEyemakeup", {0}), {}, chain("modelnineothermakeup", {0})};
  auto& last = scene.chains[0][0];
  // A precondition of the fixture: with the left eye's chain empty, the other makeup's tool has to
  // sit one group earlier than in the other models, or the test would not exercise this path.
  ASSERT_EQ(scene.chains[2][0].tool->parent(), scene.groups[1]);
  // The model would otherwise stand at scale 1 from the start, and the final scale check would
  // pass even if nothing zoomed out.
  scene.model->setLocalScale({2, 2, 2});
  scene.finish(last, 2);
  EXPECT_FALSE(last.tool->activeSelf());
  // Already there at 2 s, without the extra second that the reset hand-off leaves before the left
  // eye.
  EXPECT_TRUE(scene.chains[2][0].tool->activeSelf());
  EXPECT_TRUE(scene.chains[2][0].layer->activeSelf());
  EXPECT_FALSE(scene.nextButton->activeSelf());
  EXPECT_TRUE(scene.sceneController().rightEyeCurrent);  // not read, left as it was
  scene.rt().advanceSeconds(2);
  expectNearXY(scene.chains[2][0].tool->localPosition(), makeover::kToolSlot);
  expectNearXY(scene.model->localScale(), {1, 1, 1});
}

TEST(EyeHandOffs, ModelTwoStepWithoutNextGroupEndsItsChain) {
  ModelScene scene{chain("modleTwoeyemakeup", {2, 3}), chain("modleTwoeyemakeup", {4}),
                   chain("othermakeupformodletwo", {0})};
  auto& first = scene.chains[0][0];
  // This class keeps its dot groups in fields, and a missing group alone must be enough to end the
  // chain. The second step's layer and tool are still referenced, so the checks below show that
  // neither is brought in halfway.
  first.step->nextDots = nullptr;  // nextObj and nexttool stay set
  scene.finish(first, 2);
  EXPECT_TRUE(first.step->endedChain);
  EXPECT_TRUE(scene.nextButton->activeSelf());
  EXPECT_FALSE(scene.chains[0][1].layer->activeSelf());
  EXPECT_FALSE(scene.chains[0][1].tool->activeSelf());
}

// Here the next dot group is not named by a field but found as a child of the next layer.
TEST(LayerChildChains, TheNextStepComesInWithTheDotGroupUnderItsLayer) {
  ModelScene scene{chain("modlethreeEyemakeup", {0, 1}), chain("modlethreeEyemakeup", {2}),
                   chain("modelthreeothermakeup", {0})};
  auto& first = scene.chains[0][0];
  auto& second = scene.chains[0][1];
  ASSERT_EQ(second.layer->child(makeover::kDotGroupChild), second.group);
  // The group is switched off in its own right, so showing the layer would not be enough; the
  // later check that it is on proves that the hand-over turns it on itself.
  EXPECT_FALSE(second.group->activeSelf());
  scene.finish(first);
  EXPECT_FALSE(first.step->endedChain);
  EXPECT_FALSE(first.tool->activeSelf());
  EXPECT_FALSE(first.group->activeSelf());
  EXPECT_TRUE(second.tool->activeSelf());
  EXPECT_TRUE(second.layer->activeSelf());
  EXPECT_TRUE(second.group->activeSelf());
  expectNearXY(second.tool->localPosition(), makeover::kToolSlot);
  EXPECT_FALSE(scene.nextButton->activeSelf());

  scene.touchDots(second, second.row->completion);  // the second step's own dots count
  EXPECT_EQ(second.step->touches, second.row->completion);
  scene.rt().advanceSeconds(2);
  EXPECT_TRUE(second.step->endedChain);
  EXPECT_TRUE(scene.nextButton->activeSelf());
}

TEST(LayerChildChains, ANextLayerWithoutANextToolEndsTheChain) {
  ModelScene scene{chain("modlethreeEyemakeup", {0, 1}), chain("modlethreeEyemakeup", {2}),
                   chain("modelthreeothermakeup", {0})};
  auto& first = scene.chains[0][0];
  auto& second = scene.chains[0][1];
  // The opposite gap to model two's case: the layer is known but the tool is not.
  first.step->nextTool = nullptr;  // nextObj stays set
  scene.finish(first, 2);
  EXPECT_TRUE(first.step->endedChain);
  EXPECT_TRUE(scene.nextButton->activeSelf()) << "the right eye's hand-off ran";
  EXPECT_TRUE(scene.skipButton->activeSelf());
  EXPECT_FALSE(second.layer->activeSelf());
  EXPECT_FALSE(second.group->activeSelf());
  EXPECT_FALSE(second.tool->activeSelf());
  // Now 5 s after the completing touch. In a normal hand-over the old tool is hidden at 3 s, when
  // the next one reaches the slot.
  scene.rt().advanceSeconds(3);
  EXPECT_TRUE(first.tool->activeSelf()) << "nothing slides in, so it stays at its exit";
}

TEST(FaceHandOffs, LensHandOffOfModelsTwoToEight) {
  for (const char* cls : {"othermakeupformodletwo", "modelthreeothermakeup", "modelfourothermakeup",
                          "modelfiveothermakeup", "modelsixothermakeup", "modelsevenothermakeup",
                          "modeleightothermakeup"}) {
    SCOPED_TRACE(cls);
    // The face chain stands in the first place here, so its step is found in chain 0.
    ModelScene scene{chain(cls, {0}), {}, {}};
    auto& last = scene.chains[0][0];
    scene.finish(last, 2);
    EXPECT_TRUE(scene.lens->activeSelf());
    EXPECT_FALSE(last.tool->activeSelf());
    EXPECT_TRUE(scene.lensTargets[0]->get<engine::CircleCollider>()->enabled());
    EXPECT_TRUE(scene.lensTargets[1]->get<engine::CircleCollider>()->enabled());
    // The tray is shown at the hand-off but still has to travel; it is in place a second later.
    scene.rt().advanceSeconds(1);
    expectNearXY(scene.lens->localPosition(), makeover::kLensTrayPosition);
  }
}

TEST(FaceHandOffs, NecklaceEndingOfModelsNineAndTen) {
  for (const char* cls : {"modelnineothermakeup", "modeltenothermakeup"}) {
    SCOPED_TRACE(cls);
    ModelScene scene{chain(cls, {0}), {}, {}};
    auto& last = scene.chains[0][0];
    // At 2 s only the necklace is out. The tray appears at 3 s and is in place at 4 s, a second
    // later than in the models without a necklace.
    scene.finish(last, 2);
    EXPECT_TRUE(scene.necklace->activeSelf());
    EXPECT_FALSE(scene.lens->activeSelf());
    EXPECT_TRUE(last.tool->activeSelf());  // stays at its exit until lenson
    EXPECT_TRUE(scene.lensTargets[0]->get<engine::CircleCollider>()->enabled());
    scene.rt().advanceSeconds(1);
    EXPECT_TRUE(scene.lens->activeSelf());
    EXPECT_FALSE(last.tool->activeSelf());
    scene.rt().advanceSeconds(1);
    expectNearXY(scene.lens->localPosition(), makeover::kLensTrayPosition);
  }
}

TEST(FaceHandOffs, NoLensTrayWhenTheNecklacesParentIsInactive) {
  ModelScene scene{chain("modeltenothermakeup", {0}), {}, {}};
  auto& last = scene.chains[0][0];
  // Must happen before the completing touch, so that the necklace's turn comes while its parent is
  // off.
  scene.necklaceHolder->setActive(false);
  scene.touchDots(last, last.row->completion);
  // The tray would be in place by now in the ordinary ending, so its absence is not a matter of
  // waiting longer.
  scene.rt().advanceSeconds(4);
  EXPECT_FALSE(scene.lens->activeSelf());
  EXPECT_TRUE(last.tool->activeSelf());
  expectNearXY(last.tool->localPosition(), {7, last.step->toolStart.y, 0});
}

}  // namespace
