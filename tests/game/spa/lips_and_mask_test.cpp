// The lips (the bottle, its applicator and the gloss fade), the face mask and leaving the spa.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "game/spa/spa_scene.hpp"
#include "platform/runtime.hpp"
#include "platform/sprite_renderer.hpp"

namespace {

using testing_support::SpaScene;

// GoogleTest makes a new fixture for each test, so every test here gets its own freshly built
// scene.
class LipsAndMaskTest : public ::testing::Test {
 protected:
  SpaScene scene;
};

TEST_F(LipsAndMaskTest, TheBottleOpensAtItsFirstPressAndNeverMovesAndTheApplicatorStamps) {
  scene.spa().startLips();
  EXPECT_FALSE(scene.button(scene.panel2, 1).get<engine::Button>()->interactable);
  ASSERT_NE(scene.bottle.drag(), nullptr) << "can be grabbed while it slides in";
  EXPECT_TRUE(scene.lipDots->activeSelf());
  // With the mode Inside, the neat lips show only where a stamp's mask covers them, so they appear
  // dab by dab as the applicator touches the dots.
  for (engine::GameObject* part : scene.neatLips->children()) {
    EXPECT_EQ(part->get<engine::SpriteRenderer>()->maskMode, engine::MaskMode::Inside);
  }
  scene.rt().advanceSeconds(1.0);

  // Read after the slide has ended, so any later change would come from the press or the drag and
  // not from the slide.
  const engine::Vec3 at = scene.bottle.object->worldPosition();
  scene.press(*scene.bottle.object);
  EXPECT_EQ(scene.bottle.object->get<engine::SpriteRenderer>()->image, scene.openBottle);
  EXPECT_TRUE(scene.applicator.object->activeSelf());
  ASSERT_NE(scene.applicator.drag(), nullptr);
  EXPECT_FALSE(scene.bottle.drag()->enabled());
  // The bottle's drag was switched off by the press, so this movement must leave it in place even
  // though the pointer is still down.
  scene.dragBy({-1, 1});
  scene.release();
  EXPECT_NEAR(scene.bottle.object->worldPosition().x, at.x, 1e-4);
  EXPECT_NEAR(scene.bottle.object->worldPosition().y, at.y, 1e-4);

  scene.rt().step();  // the applicator's drag and tip start
  const engine::Vec3 from = scene.applicator.object->worldPosition();
  scene.press(*scene.applicator.object);
  scene.dragBy({-0.5f, 0.5f});
  scene.release();
  EXPECT_NEAR(scene.applicator.object->worldPosition().x, from.x - 0.5f, 1e-3);
  // Gives a slide home time to show. Unlike the crack and mask tools, the applicator stays where
  // it was let go while the step is running.
  scene.rt().advanceSeconds(1.0);
  EXPECT_NEAR(scene.applicator.object->worldPosition().x, from.x - 0.5f, 1e-3) << "stays";

  // One touch short of the end: all 19 stamps are there, but the dots remain and the lips are
  // still masked.
  scene.touchEach(scene.applicator, scene.lipDotList, 19);
  EXPECT_EQ(scene.stamps(scene.applicator), 19u);
  EXPECT_TRUE(scene.lipDots->activeSelf());
  scene.touchEach(scene.applicator, scene.lipDotList, 1);
  EXPECT_FALSE(scene.lipDots->activeSelf());
  // Once the step ends the lips are drawn whole, without depending on the stamps any more.
  for (engine::GameObject* part : scene.neatLips->children()) {
    EXPECT_EQ(part->get<engine::SpriteRenderer>()->maskMode, engine::MaskMode::None);
  }
  scene.rt().advanceSeconds(1.0);
  // This is the local x under the bottle that the applicator was built with, so it has slid home
  // after the last touch.
  EXPECT_NEAR(scene.applicator.object->localPosition().x, -1.09f, 1e-4);
  EXPECT_NE(scene.applicator.drag(), nullptr) << "the applicator keeps its drag";
  // The bottle's place and the voice are checked 2.05 s after the last touch, once the
  // applicator's own slide is over.
  scene.rt().advanceSeconds(1.05);
  EXPECT_NEAR(scene.bottle.object->localPosition().x, 5.5f, 1e-4);
  EXPECT_TRUE(scene.sound(scene.iReallyNeedThat).isPlaying());
}

TEST_F(LipsAndMaskTest, TheGlossFadesInTenHalfSecondStepsAndTheLipsGoHalfASecondAfterTheLast) {
  scene.spa().startLips();
  scene.rt().advanceSeconds(1.0);
  scene.press(*scene.bottle.object);
  scene.release();
  scene.rt().step();
  scene.touchEach(scene.applicator, scene.lipDotList, 20);

  // Alpha of the neat lips, each time it changes, until the lips are hidden.
  std::vector<std::pair<double, float>> steps;
  engine::SpriteRenderer& neat = *scene.neatLips->child(0)->get<engine::SpriteRenderer>();
  double hiddenAt = -1;
  // The frame limit ends the loop if the lips are never hidden. hiddenAt then stays at -1 and the
  // checks below fail.
  for (int frame = 0; frame < 60 * 10 && hiddenAt < 0; ++frame) {
    scene.rt().step();
    // Records a step only when the alpha differs from the last one recorded, or from full opacity
    // while none is recorded. The frames between two steps add nothing.
    if (steps.empty() ? neat.color.a != 1.0f : neat.color.a != steps.back().second) {
      steps.emplace_back(scene.rt().time(), neat.color.a);
      // Both parts of the neat and the cracked lips must carry the same alpha in the same frame,
      // so one renderer can stand for all four.
      for (engine::GameObject* lips : {scene.neatLips, scene.crackedLips}) {
        for (std::size_t i = 0; i < 2; ++i) {
          EXPECT_EQ(lips->child(i)->get<engine::SpriteRenderer>()->color.a, neat.color.a);
        }
      }
    }
    if (!scene.neatLips->activeSelf()) hiddenAt = scene.rt().time();
  }
  ASSERT_EQ(steps.size(), 10u);
  for (std::size_t i = 0; i < steps.size(); ++i) {
    // The alphas run from 0.9 at step 0 down to about 0 at step 9, each 0.1 lower than the one
    // before.
    EXPECT_NEAR(steps[i].second, 0.9f - 0.1f * static_cast<float>(i), 1e-5) << "step " << i;
    if (i > 0) {
      EXPECT_NEAR(steps[i].first - steps[i - 1].first, 0.5, 1e-9);
    }
  }
  // Repeatedly taking 0.1f from 1.0f does not land exactly on zero, so the check allows a value
  // slightly below it.
  EXPECT_LE(steps.back().second, 0.0f) << "single precision ends just below zero";
  EXPECT_NEAR(hiddenAt - steps.back().first, 0.5, 1e-9);
  EXPECT_FALSE(scene.crackedLips->activeSelf());
  EXPECT_FALSE(scene.bottle.object->activeSelf());
  EXPECT_TRUE(scene.button(scene.panel2, 2).get<engine::Button>()->interactable);
}

TEST_F(LipsAndMaskTest, TheFaceMaskComesWithItsAdvertAndTheSpaIsLeftThroughTheOverlay) {
  scene.spa().startFaceMask();
  EXPECT_FALSE(scene.button(scene.panel2, 2).get<engine::Button>()->interactable);
  EXPECT_EQ(scene.ads().interstitials(), 1);
  EXPECT_TRUE(scene.blackMask->activeSelf());
  EXPECT_TRUE(scene.maskDots->activeSelf());
  ASSERT_NE(scene.mask.drag(), nullptr);
  scene.rt().advanceSeconds(1.0);

  // Let go anywhere, the mask tool goes back to its own place.
  scene.press(*scene.mask.object);
  scene.dragBy({-1.5f, 2});
  scene.release();
  scene.rt().advanceSeconds(1.0);
  EXPECT_NEAR(scene.mask.object->localPosition().x, 0.56f, 1e-4);
  EXPECT_NEAR(scene.mask.object->localPosition().y, -3.73f, 1e-4);

  // After 69 touches the blemishes must still be there, which shows that it is the 70th touch that
  // clears them.
  scene.touchEach(scene.mask, scene.maskDotList, 69);
  EXPECT_TRUE(scene.spots->activeSelf());
  scene.touchEach(scene.mask, scene.maskDotList, 1);
  for (engine::GameObject* gone :
       {scene.maskDots, scene.blackMask, scene.spots, scene.pinkDust, scene.smallPimples}) {
    EXPECT_FALSE(gone->activeSelf()) << gone->name();
  }
  EXPECT_TRUE(scene.maskFinish->activeSelf());
  EXPECT_TRUE(scene.sound(scene.naturalFaceMask).isPlaying());
  // Leaves a little more than a second for the tool to slide away, after which it is hidden and
  // its drag is gone.
  scene.rt().advanceSeconds(1.05);
  EXPECT_FALSE(scene.mask.object->activeSelf());
  EXPECT_EQ(scene.mask.drag(), nullptr);

  scene.spa().leaveForFoundation();
  EXPECT_TRUE(scene.loading->activeSelf());
  // The fill goes with the spa when the next scene loads, so it is held by a reference that
  // knows.
  const engine::ObjectRef fill(scene.loadingFill);
  // The two waits bracket the change of scene: at 1.95 s the spa is still loaded, and at 2.05 s
  // scene 2 has taken its place.
  scene.rt().advanceSeconds(1.95);
  EXPECT_EQ(scene.rt().sceneIndex(), 1);
  ASSERT_TRUE(fill) << "the foundation loaded early";
  EXPECT_LT(fill->get<engine::UiImage>()->fill, 1.0f);
  scene.rt().advanceSeconds(0.1);
  EXPECT_EQ(scene.rt().sceneIndex(), 2);
}

}  // namespace
