// The spa's selection screen, its step buttons and the cracks step.

#include <gtest/gtest.h>

#include "flow/game_state.hpp"
#include "game/spa/spa_scene.hpp"
#include "platform/particle_effect.hpp"
#include "platform/runtime.hpp"
#include "platform/sprite_renderer.hpp"

namespace {

using testing_support::SpaScene;

// GameState is a single instance shared by all tests in the process, so the chosen model is saved
// before each test and put back after it. The picked flag is simply cleared.
class SpaTest : public ::testing::Test {
 protected:
  void SetUp() override { keptModel = makeover::GameState::instance().chosenModel; }
  void TearDown() override {
    makeover::GameState::instance().chosenModel = keptModel;
    makeover::GameState::instance().modelPicked = false;
  }

  // Returns whether the button can be pressed and also checks that its opacity agrees: 1.0 when it
  // can be pressed, 0.7 when it cannot. Each call therefore tests both halves of the button's
  // state.
  bool ready(engine::GameObject& button) {
    const bool interactable = button.get<engine::Button>()->interactable;
    EXPECT_FLOAT_EQ(button.get<engine::UiImage>()->color.a, interactable ? 1.0f : 0.7f);
    return interactable;
  }

  SpaScene scene;
  int keptModel = 0;
};

TEST_F(SpaTest, PickingThreeThenSevenMarksOnlySevenAndKeepsSeven) {
  scene.spa().pickModel(3);
  scene.spa().pickModel(7);
  EXPECT_EQ(makeover::GameState::instance().chosenModel, 7);
  // The first pick must lose its mark, so all ten are checked and only index 7 may be active.
  for (std::size_t i = 0; i < 10; ++i) {
    EXPECT_EQ(scene.marks->child(i)->activeSelf(), i == 7) << "mark " << i;
  }
  EXPECT_TRUE(scene.playButton->activeSelf());
  EXPECT_TRUE(scene.sound(scene.click).isPlaying());

  // A pick the scene has no mark for hides the marks and marks nothing.
  scene.spa().pickModel(10);
  for (std::size_t i = 0; i < 10; ++i) EXPECT_FALSE(scene.marks->child(i)->activeSelf());
  // Returns to a model that has a mark before play is pressed.
  scene.spa().pickModel(7);

  scene.spa().play();
  EXPECT_FALSE(scene.selection->activeSelf());
  // The interstitial is counted after one more frame, while the selection screen is already hidden
  // straight after play.
  scene.rt().step();
  EXPECT_EQ(scene.ads().interstitials(), 1);
}

TEST_F(SpaTest, EachStepButtonDimsAtItsPressAndTheStepBeforeRestoresIt) {
  engine::GameObject& cracks = scene.button(scene.panel1, 0);
  engine::GameObject& pimples = scene.button(scene.panel1, 1);
  ASSERT_TRUE(ready(cracks));
  ASSERT_FALSE(ready(pimples));
  scene.spa().startCracks();
  EXPECT_FALSE(ready(cracks));
  EXPECT_TRUE(scene.crack.object->activeSelf());
  EXPECT_TRUE(scene.sound(scene.makeMyFaceClean).isPlaying());
  // The tool was activated just now, and its drag and tip need a frame to start before touches can
  // count.
  scene.rt().step();
  scene.touchEach(scene.crack, scene.crackDotList, 135);
  // The next button waits for the tool's slide home, so it is still dimmed right after the 135th
  // touch and is restored within the following second.
  EXPECT_FALSE(ready(pimples)) << "restored once the tool is back";
  scene.rt().advanceSeconds(1.0);
  EXPECT_TRUE(ready(pimples));
  EXPECT_FALSE(scene.crack.object->activeSelf());
  EXPECT_FALSE(ready(cracks)) << "a step is started once";
}

TEST_F(SpaTest, TheCrackToolStraightensAtEveryPressAndArmsItsTipAfterTheFirst) {
  scene.spa().startCracks();
  scene.rt().step();
  engine::CircleCollider& tip = *scene.crack.tip->get<engine::CircleCollider>();
  engine::AudioSource& crackle = scene.sound(scene.crackSound);
  EXPECT_FALSE(tip.enabled());
  scene.press(*scene.crack.object);
  EXPECT_TRUE(crackle.isPlaying());
  // Straightening takes 0.3 s from the built angle of 30 degrees. At 0.25 s the tool is still
  // tilted and the tip off, and the next 0.05 s completes the turn.
  scene.rt().advanceSeconds(0.25);
  EXPECT_FALSE(tip.enabled()) << "armed only once straight";
  EXPECT_GT(scene.crack.object->localRotation().z, 0.0f);
  scene.rt().advanceSeconds(0.05);
  EXPECT_TRUE(tip.enabled());
  EXPECT_NEAR(scene.crack.object->localRotation().z, 0.0f, 1e-4);
  scene.release();
  scene.rt().advanceSeconds(1.0);

  // A second press straightens again from where it is and plays the sound from the start.
  scene.crack.object->setLocalRotation({0, 0, 20});
  // With the sound paused first, finding it playing after the press proves that the press started
  // it again.
  crackle.pause();
  scene.press(*scene.crack.object);
  EXPECT_TRUE(crackle.isPlaying());
  EXPECT_TRUE(tip.enabled()) << "stays armed";
  scene.rt().advanceSeconds(0.3);
  EXPECT_NEAR(scene.crack.object->localRotation().z, 0.0f, 1e-4);
}

TEST_F(SpaTest, The135thCrackDotEndsTheStepAndThe134thChangesNothingButItsStamp) {
  scene.spa().startCracks();
  scene.rt().step();
  engine::ParticleEffect& sparks = *scene.sparks->get<engine::ParticleEffect>();
  // One full press and release arms the tip and starts the effects, then the tool is given time to
  // get home before its place is read.
  scene.press(*scene.crack.object);
  scene.rt().advanceSeconds(0.3);
  scene.release();
  scene.rt().advanceSeconds(1.0);  // back home
  const engine::Vec3 home = scene.crack.work().toolHome;

  // Every touch adds one count, one stamp and one haptic tap, so all three stand at 134 with the
  // step still open.
  scene.touchEach(scene.crack, scene.crackDotList, 134);
  EXPECT_EQ(scene.crack.work().count, 134);
  EXPECT_EQ(scene.stamps(scene.crack), 134u);
  EXPECT_EQ(scene.haptics.taps(), 134);
  EXPECT_TRUE(sparks.isPlaying());
  EXPECT_TRUE(scene.crackedSkin->activeSelf());
  EXPECT_TRUE(scene.crackDots->activeSelf());
  EXPECT_NE(scene.crack.drag(), nullptr);
  // A stamped dot does not count again.
  scene.touch(scene.crack, *scene.crackDotList[0]);
  EXPECT_EQ(scene.crack.work().count, 134);

  scene.touchEach(scene.crack, scene.crackDotList, 1);
  EXPECT_EQ(scene.crack.work().count, 135);
  EXPECT_FALSE(scene.crackedSkin->activeSelf());
  EXPECT_FALSE(sparks.isPlaying());
  EXPECT_FALSE(scene.sparks->activeSelf());
  EXPECT_FALSE(scene.crackDots->activeSelf());
  EXPECT_FALSE(scene.sound(scene.crackSound).isPlaying());
  // The drag and the stamp holder are looked at one frame after the last touch, whereas the skin,
  // sparks and dots are checked at once.
  scene.rt().step();
  EXPECT_EQ(scene.crack.drag(), nullptr);
  EXPECT_EQ(scene.crack.work().stampHolder.get(), nullptr) << "the stamps go with their holder";
  scene.rt().advanceSeconds(1.0);
  EXPECT_NEAR(scene.crack.object->localPosition().x, home.x, 1e-4);
  EXPECT_NEAR(scene.crack.object->localPosition().y, home.y, 1e-4);
  EXPECT_FALSE(scene.crack.object->activeSelf());
}

TEST_F(SpaTest, ALetGoToolSlidesHomeWithoutCleaningWhatItPasses) {
  scene.spa().startCracks();
  scene.rt().step();
  scene.press(*scene.crack.object);
  // Lets the tool finish straightening, so the tip is already armed and the refused touch below
  // can only be due to the slide.
  scene.rt().advanceSeconds(0.3);
  scene.dragBy({-1, 1});
  scene.release();
  ASSERT_TRUE(scene.crack.drag()->slidingBack());
  scene.touch(scene.crack, *scene.crackDotList[0]);
  EXPECT_EQ(scene.crack.work().count, 0) << "not cleaned while it slides back";
  // A refused touch must leave the dot's area on, or the dot could not be cleaned later and the
  // step could never reach its count.
  EXPECT_TRUE(scene.crackDotList[0]->get<engine::CircleCollider>()->enabled());
  scene.rt().advanceSeconds(1.0);
  EXPECT_FALSE(scene.crack.drag()->slidingBack());
  // The same dot counts once the slide is over, so the refusal lasted only as long as the slide.
  scene.touch(scene.crack, *scene.crackDotList[0]);
  EXPECT_EQ(scene.crack.work().count, 1);
}

}  // namespace
