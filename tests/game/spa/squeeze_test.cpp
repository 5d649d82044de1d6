// The pimple steps: the squeeze that holds the tool still while its ring fills, and the two
// endings with their glances.

#include <gtest/gtest.h>

#include "game/spa/spa_scene.hpp"
#include "platform/physics_body.hpp"
#include "platform/runtime.hpp"

namespace {

using testing_support::SpaScene;
using testing_support::SpaTool;

// Starts the pimple step before each test and gives the first tool one simulated second to arrive.
// GoogleTest builds a new fixture for each test, so the count, the ring and the pimples begin
// afresh.
class SqueezeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene.spa().startPimples();
    scene.rt().advanceSeconds(1.0);  // the first tool slides into place
  }
  engine::GameObject& pimple(std::size_t i) { return *scene.pimpleList[i]; }
  // The eyes rest at exactly x = 0, so a nonzero offset means a glance is under way; a glance that
  // left even a tiny remainder behind would still read as one.
  bool glancing() { return scene.eyes->localPosition().x != 0.0f; }
  // Squeezes pimple i and lets the squeeze run out.
  void squeeze(const SpaTool& tool, std::size_t i) {
    // The touch switches the pimple's collider off, so each call needs a pimple that is still
    // armed. The 3 s match the time the ring takes to fill, which leaves the tool just freed on
    // return.
    scene.touch(tool, pimple(i));
    scene.rt().advanceSeconds(3.0);
  }

  SpaScene scene;
};

TEST_F(SqueezeTest, ThePimplesButtonArmsEveryPimpleAndShowsItsHeadBumpAndHalo) {
  for (engine::GameObject* p : scene.pimpleList) {
    EXPECT_TRUE(p->get<engine::CircleCollider>()->enabled());
    for (std::size_t part = 0; part < 3; ++part) {
      EXPECT_TRUE(p->child(part)->activeSelf()) << p->child(part)->name();
    }
  }
}

// Follows one squeeze through its whole 3 s: the touch takes effect at once, the tool stays frozen
// until the ring is full, and then the press that is still held can move it.
TEST_F(SqueezeTest, ASqueezeFreezesTheToolWhileTheRingFillsAndThenFreesIt) {
  const SpaTool& tool = scene.pimple1;
  EXPECT_NEAR(tool.object->worldPosition().x, 1.0f, 1e-3) << "the scaled parent places the tool";
  EXPECT_NEAR(tool.object->worldPosition().y, -2.16f, 1e-3);
  engine::GameObject& circle = *tool.object->child(1);
  ASSERT_TRUE(pimple(0).get<engine::CircleCollider>()->enabled());

  scene.touch(tool, pimple(0));
  EXPECT_TRUE(scene.sound(scene.pop).isPlaying());
  ASSERT_EQ(scene.haptics.vibrations().size(), 1u);
  EXPECT_EQ(scene.haptics.vibrations()[0], (engine::Vibration{0.1f, 0.5f, 3.0}));
  EXPECT_FALSE(tool.drag()->canDrag);
  EXPECT_TRUE(circle.activeSelf());
  EXPECT_FALSE(pimple(0).child(2)->activeSelf());
  // With its trigger off from the moment of the touch, the same pimple cannot be counted twice.
  EXPECT_FALSE(pimple(0).get<engine::CircleCollider>()->enabled());
  EXPECT_EQ(tool.work().count, 1);
  EXPECT_EQ(tool.work().pimpleTool, 1);

  // Frozen: a drag does not move it.
  const engine::Vec3 at = tool.object->worldPosition();
  // This press is held until the release near the end of the test, so the drag after the squeeze
  // belongs to it too.
  scene.press(*tool.object);
  scene.dragBy({-0.5f, 0.5f});
  EXPECT_NEAR(tool.object->worldPosition().x, at.x, 1e-4);

  // A second pimple touched during the squeeze is left for later.
  scene.touch(tool, pimple(1));
  EXPECT_EQ(tool.work().count, 1);
  EXPECT_TRUE(pimple(1).get<engine::CircleCollider>()->enabled());
  EXPECT_EQ(scene.haptics.vibrations().size(), 1u);

  scene.rt().advanceSeconds(1.5);
  const float halfway = scene.ring(tool).fill;
  EXPECT_GT(halfway, 0.3f);
  EXPECT_LT(halfway, 1.0f);
  EXPECT_FALSE(tool.drag()->canDrag);
  // The press and the drag each stepped a frame of 1/60 s, so 2 + 90 + 88 = 180 frames have passed
  // since the touch, exactly the 3 s of the squeeze.
  scene.rt().advanceSeconds(1.5 - 2 * engine::Runtime::kFrameSeconds);  // the press, the drag
  EXPECT_FLOAT_EQ(scene.ring(tool).fill, 1.0f);
  EXPECT_TRUE(tool.drag()->canDrag) << "free once the ring is full";
  EXPECT_FALSE(circle.activeSelf());

  // The grab offset of the held press still applies.
  scene.dragBy({-0.5f, 0.5f});
  // The check has one side, so it holds whether or not the tool also catches up the pointer's
  // travel from while it was frozen.
  EXPECT_LT(tool.object->worldPosition().x, at.x - 0.4f);

  // The ring empties over 0.2 s while hidden.
  scene.rt().advanceSeconds(0.1);
  EXPECT_GT(scene.ring(tool).fill, 0.0f);
  EXPECT_LT(scene.ring(tool).fill, 1.0f);
  scene.rt().advanceSeconds(0.1);
  EXPECT_FLOAT_EQ(scene.ring(tool).fill, 0.0f);
  scene.release();
  EXPECT_NE(tool.drag(), nullptr) << "the first squeeze only frees the tool";
}

// Each round takes another pimple because the squeezed ones stay disarmed. The scene has five, so
// it is the count of four that ends the step, not a lack of pimples.
TEST_F(SqueezeTest, SqueezesOneToThreeOnlyFreeTheToolAndTheFourthEndsTheStep) {
  const SpaTool& tool = scene.pimple1;
  for (std::size_t i = 0; i < 3; ++i) {
    squeeze(tool, i);
    EXPECT_TRUE(tool.drag()->canDrag);
    EXPECT_FALSE(scene.pimple2.object->activeSelf());
    EXPECT_FALSE(glancing());
  }
  engine::GameObject& head = *pimple(0).child(0);
  EXPECT_LT(head.localScale().x, 1.0f) << "the head's authored tween played";

  scene.touch(tool, pimple(3));
  scene.rt().advanceSeconds(3.0);
  // A null drag() means the drag component is gone for good; during a squeeze it stays and merely
  // has canDrag false.
  EXPECT_EQ(tool.drag(), nullptr);
  // The first ending glances after its 1 s wait, then the tool leaves and the second comes.
  scene.rt().advanceSeconds(0.95);
  EXPECT_FALSE(glancing());
  // The checks at 0.95 s and 1.05 s bracket the 1 s wait with three frames on either side.
  scene.rt().advanceSeconds(0.1);
  EXPECT_TRUE(glancing());
  scene.rt().advanceSeconds(1.0);
  EXPECT_FALSE(tool.object->activeSelf());
  EXPECT_TRUE(scene.pimple2.object->activeSelf());
  // The second tool works on the same pimples, so they must all be armed again, halo included, by
  // the time it appears.
  for (engine::GameObject* p : scene.pimpleList) {
    EXPECT_TRUE(p->get<engine::CircleCollider>()->enabled());
    EXPECT_TRUE(p->child(2)->activeSelf());
  }
  scene.rt().advanceSeconds(1.0);
  EXPECT_NEAR(scene.pimple2.object->worldPosition().y, -2.16f, 1e-3);
}

TEST_F(SqueezeTest, TheSecondToolPopsThePimplesAndItsEndingGlancesOnceItHasLeft) {
  for (std::size_t i = 0; i < 4; ++i) squeeze(scene.pimple1, i);
  scene.rt().advanceSeconds(5.0);  // wait, exit, and the second tool's slide
  const SpaTool& tool = scene.pimple2;
  scene.rt().advanceSeconds(3.0);  // the first glance is over
  ASSERT_FALSE(glancing());

  scene.touch(tool, pimple(0));
  EXPECT_EQ(tool.work().pimpleTool, 2);
  EXPECT_NE(pimple(0).child(0)->get<engine::PhysicsBody>(), nullptr) << "the head falls";
  // The squeezed pimple shrinks away over the 3 s of the squeeze.
  scene.rt().advanceSeconds(1.5);
  // A quadratic ease-out leaves (1 - 0.5)² = 0.25 of the size at half time; a linear shrink would
  // leave 0.5.
  EXPECT_NEAR(pimple(0).localScale().x, 0.25f, 0.01f) << "eased out: three quarters gone";
  scene.rt().advanceSeconds(1.45);
  EXPECT_TRUE(pimple(0).activeSelf());
  // At 2.95 s of 3 the scale is tiny but not yet zero, so the pimple must still be active; the
  // last three frames finish it.
  EXPECT_GT(pimple(0).localScale().x, 0.0f);
  scene.rt().advanceSeconds(0.05);
  EXPECT_FALSE(pimple(0).activeSelf()) << "shrunk away";
  // Starts at 1 because pimple 0 has already been squeezed with this tool.
  for (std::size_t i = 1; i < 4; ++i) squeeze(tool, i);
  EXPECT_EQ(tool.drag(), nullptr);
  EXPECT_FALSE(scene.button(scene.panel1, 2).get<engine::Button>()->interactable);

  scene.rt().advanceSeconds(2.95);
  // Here the glance waits about 3 s, until the tool is gone, whereas the first tool's ending
  // glances before its tool leaves.
  EXPECT_FALSE(glancing()) << "not while the tool leaves";
  EXPECT_TRUE(tool.object->activeSelf());
  scene.rt().advanceSeconds(0.1);
  EXPECT_TRUE(glancing());
  EXPECT_TRUE(scene.sound(scene.pimplesGone).isPlaying());
  EXPECT_FALSE(tool.object->activeSelf());
  EXPECT_FALSE(scene.bigPimples->activeSelf());
  EXPECT_TRUE(scene.button(scene.panel1, 2).get<engine::Button>()->interactable);
}

TEST_F(SqueezeTest, OnAPlatformWithoutHapticsTheToolsStillWork) {
  // Taking the service away after the scene is built leaves a null pointer that each vibration or
  // tap must check.
  scene.rt().services().haptics = nullptr;
  squeeze(scene.pimple1, 0);
  EXPECT_EQ(scene.pimple1.work().count, 1);
  EXPECT_TRUE(scene.pimple1.drag()->canDrag);

  // The crack step gets a scene of its own, since the first one is already in the pimple step.
  SpaScene cracks;
  cracks.rt().services().haptics = nullptr;
  cracks.spa().startCracks();
  cracks.rt().step();
  cracks.touch(cracks.crack, *cracks.crackDotList[0]);
  EXPECT_EQ(cracks.crack.work().count, 1);
}

}  // namespace
