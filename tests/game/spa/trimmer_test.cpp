// The trimmer's two steps: the stray brow hairs, then the upper-lip hair.

#include <gtest/gtest.h>

#include "game/spa/spa_scene.hpp"
#include "platform/authored_tween.hpp"
#include "platform/particle_effect.hpp"
#include "platform/physics_body.hpp"
#include "platform/runtime.hpp"
#include "platform/sprite_renderer.hpp"

namespace {

using testing_support::SpaScene;

// Leaves the steps unstarted, because the tests check what happens from the moment of the start.
// The trimmer is one tool serving both steps, so its count and drag state must be renewed between
// them.
class TrimmerTest : public ::testing::Test {
 protected:
  engine::AudioSource& buzz() { return scene.sound(scene.trimmerSound); }
  // Plays the brow step to its end: 3.1 s passes the moment the trimmer becomes draggable, 28 of
  // the 30 hairs complete the count, and the last 3 s cover its return of about 1 s.
  void cutAllHairs() {
    scene.spa().startEyebrows();
    scene.rt().advanceSeconds(3.1);
    scene.touchEach(scene.trimmer, scene.hairList, 28);
    scene.rt().advanceSeconds(3.0);
  }
  SpaScene scene;
};

// The hairs can be touched at once, but the trimmer appears within 2 s and gets its drag component
// only between 2.95 s and 3.05 s. Until then drag() is null, not merely switched off.
TEST_F(TrimmerTest, TheHairsAreArmedThreeSecondsBeforeTheTrimmerCanBeDragged) {
  scene.spa().startEyebrows();
  for (engine::GameObject* hair : scene.hairList) {
    EXPECT_TRUE(hair->get<engine::BoxCollider>()->enabled());
  }
  EXPECT_FALSE(scene.trimmer.object->activeSelf());
  scene.rt().advanceSeconds(2.0);
  EXPECT_NEAR(scene.spaModel->localScale().x, 1.15f, 1e-4);
  EXPECT_TRUE(scene.trimmer.object->activeSelf());
  EXPECT_EQ(scene.trimmer.drag(), nullptr);
  scene.rt().advanceSeconds(0.95);
  EXPECT_EQ(scene.trimmer.drag(), nullptr);
  scene.rt().advanceSeconds(0.1);
  ASSERT_NE(scene.trimmer.drag(), nullptr);
  EXPECT_NEAR(scene.trimmer.object->localPosition().x, 0.7f, 1e-4);
}

// Cuts 28 hairs in three batches, 1 + 1 + 26, to look at the fall, the sound and the ending
// separately.
TEST_F(TrimmerTest, CutHairsFallTheSoundStartsOnlyWhenSilentAndTheCountResetsOnReturn) {
  scene.spa().startEyebrows();
  scene.rt().advanceSeconds(3.1);
  engine::GameObject& first = *scene.hairList[0];
  const float y = first.worldPosition().y;
  scene.touch(scene.trimmer, first);
  EXPECT_FALSE(first.get<engine::BoxCollider>()->enabled());
  ASSERT_NE(first.get<engine::PhysicsBody>(), nullptr);
  EXPECT_TRUE(buzz().isPlaying());
  scene.rt().advanceSeconds(0.3);
  EXPECT_LT(first.worldPosition().y, y - 0.2f) << "the hair falls";
  const double playedFor = buzz().position();
  scene.touch(scene.trimmer, *scene.hairList[1]);
  // No frame passes between the two readings, so a sound left alone has exactly the same position,
  // while a restarted one would read 0.
  EXPECT_DOUBLE_EQ(buzz().position(), playedFor) << "not restarted while it plays";

  // touchEach skips hairs whose trigger is off, so these 26 follow the two already cut and bring
  // the count to 28.
  scene.touchEach(scene.trimmer, scene.hairList, 26);
  EXPECT_EQ(scene.trimmer.work().count, 28);
  EXPECT_TRUE(scene.sound(scene.iReallyNeedThat).isPlaying());
  EXPECT_FALSE(scene.hairs->activeSelf());
  EXPECT_EQ(scene.haptics.taps(), 28);
  scene.rt().advanceSeconds(0.95);
  // The count must return to 0 before the upper-lip step, which uses the same trimmer, but only
  // once the trimmer is back, about 1 s after the last hair.
  EXPECT_EQ(scene.trimmer.work().count, 28) << "still on its way back";
  EXPECT_EQ(scene.trimmer.drag(), nullptr);
  scene.rt().advanceSeconds(0.1);
  EXPECT_EQ(scene.trimmer.work().count, 0);
  EXPECT_FALSE(scene.trimmer.object->activeSelf());
  EXPECT_TRUE(scene.panel1->get<engine::AuthoredTween>()->isPlaying());
  scene.rt().advanceSeconds(2.0);
  // The face, enlarged to 1.15 for the brow step, is back at its normal size.
  EXPECT_NEAR(scene.spaModel->localScale().x, 1.0f, 1e-4);
}

// Touches 1 + 1 + 15 = 17 of the 18 dots, so the step ends with one dot still untouched.
TEST_F(TrimmerTest, TheUpperLipRestartsTheSoundAtEveryDotAndEndsAfterSeventeen) {
  cutAllHairs();
  scene.spa().showSecondPanel();
  EXPECT_FALSE(scene.panel1->activeSelf());
  EXPECT_TRUE(scene.panel2->activeSelf());
  EXPECT_TRUE(scene.panel2->get<engine::AuthoredTween>()->isPlaying());

  scene.spa().startUpperLip();
  EXPECT_EQ(scene.upperLip->get<engine::SpriteRenderer>()->maskMode, engine::MaskMode::Outside);
  EXPECT_FALSE(scene.button(scene.panel2, 0).get<engine::Button>()->interactable);
  // The drag is ready within 1.1 s here, against about 3 s in the brow step.
  scene.rt().advanceSeconds(1.1);
  ASSERT_NE(scene.trimmer.drag(), nullptr);

  scene.touchEach(scene.trimmer, scene.upperLipDotList, 1);
  EXPECT_EQ(scene.trimmer.work().count, 1) << "counts from 0 again";
  EXPECT_EQ(scene.stamps(scene.trimmer), 1u);
  EXPECT_TRUE(scene.hairParticles->activeSelf());
  EXPECT_TRUE(scene.hairParticles->get<engine::ParticleEffect>()->isPlaying());
  scene.rt().advanceSeconds(0.3);
  // The sound must have moved well past 0 first, or the restart checked next could not be told
  // from a sound that had hardly begun.
  ASSERT_GT(buzz().position(), 0.2);
  scene.touchEach(scene.trimmer, scene.upperLipDotList, 1);
  EXPECT_DOUBLE_EQ(buzz().position(), 0.0) << "restarted at every dot";

  scene.touchEach(scene.trimmer, scene.upperLipDotList, 15);
  EXPECT_EQ(scene.trimmer.work().count, 17);
  EXPECT_FALSE(scene.hairParticles->activeSelf());
  EXPECT_FALSE(scene.upperLip->activeSelf());
  EXPECT_FALSE(scene.upperLipDots->activeSelf());
  // Removal is deferred to the end of the frame, so one step is needed before the drag component
  // and the stamp holder read as null.
  scene.rt().step();
  EXPECT_EQ(scene.trimmer.drag(), nullptr);
  EXPECT_EQ(scene.trimmer.work().stampHolder.get(), nullptr);
  scene.rt().advanceSeconds(2.9);
  EXPECT_TRUE(scene.trimmer.object->activeSelf());
  EXPECT_FALSE(scene.button(scene.panel2, 1).get<engine::Button>()->interactable);
  // The frame above plus 2.9 s falls just short of 3 s and this passes it: the trimmer leaves and
  // the next button unlocks in the same interval.
  scene.rt().advanceSeconds(0.2);
  EXPECT_FALSE(scene.trimmer.object->activeSelf());
  EXPECT_TRUE(scene.button(scene.panel2, 1).get<engine::Button>()->interactable);
}

}  // namespace
