/*
 * Runs tweens on a live runtime and checks where a value stands at a given frame. Sixty frames
 * make one second, so a tween of 1.0 must end on the sixtieth step after its creation, and many
 * checks sit one frame before and right at that point. The tests also cover delays, chaining,
 * overlapping tweens, and what happens when a target or a callback's owner is destroyed.
 */
#include <gtest/gtest.h>

#include "platform/runtime.hpp"
#include "platform/ui.hpp"
#include "support/engine_fixture.hpp"

namespace {

using engine::Ease;
using engine::GameObject;
using engine::Runtime;
using engine::Vec3;

class Tweens : public ::testing::Test {
 protected:
  Runtime& rt() { return *engine.runtime; }
  // Looked up by name at each call, so it may be used only while the object is still in the scene.
  GameObject& obj() { return *rt().findObject("o"); }
  void SetUp() override {
    engine.load([](Runtime& r) { r.createObject("o"); });
  }
  testing_support::Engine engine;
};

TEST(Easing, CurvesHitTheirEndsAndOutQuadIsTheDefault) {
  struct Case {
    Ease ease;
    float t, expected;
  };
  // Out-quad is 1 - (1 - t)², giving 0.75 at half time. In-out-quad is 2t² in the first half, so
  // 0.125 at a quarter, and mirrors that in the second. Times outside 0 to 1 are held to the ends.
  for (const Case& c : {Case{Ease::Linear, 0.25f, 0.25f}, Case{Ease::OutQuad, 0.5f, 0.75f},
                        Case{Ease::InQuad, 0.5f, 0.25f}, Case{Ease::InOutQuad, 0.25f, 0.125f},
                        Case{Ease::InOutQuad, 0.75f, 0.875f}, Case{Ease::OutQuad, 1.5f, 1.0f},
                        Case{Ease::OutQuad, -1.0f, 0.0f}}) {
    EXPECT_FLOAT_EQ(engine::applyEase(c.ease, c.t), c.expected);
  }
  EXPECT_EQ(engine::Tween{}.ease, Ease::OutQuad);
}

TEST_F(Tweens, MovesWithTheDefaultEaseAndEndsExactlyOnTime) {
  int done = 0;
  rt().tweens().moveLocal(obj(), {10, 0, 0}, 1.0).onComplete([&] { ++done; });
  rt().advanceFrames(30);
  EXPECT_NEAR(obj().localPosition().x, 7.5f, 1e-4);  // out-quad at half time
  rt().advanceFrames(29);
  EXPECT_EQ(done, 0);
  rt().step();
  EXPECT_EQ(done, 1);
  // Compared exactly: the last step must land on the target itself, with no rounding left from
  // interpolation.
  EXPECT_EQ(obj().localPosition(), (Vec3{10, 0, 0}));
  rt().advanceFrames(10);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(rt().tweens().activeCount(), 0u);
}

TEST_F(Tweens, DelayedTweenTakesItsStartValueWhenItStarts) {
  rt().tweens().moveLocalX(obj(), 4, 1.0).delay(1.0);
  obj().setLocalPosition({2, 3, 0});  // moved during the delay
  rt().advanceFrames(60);
  EXPECT_EQ(obj().localPosition(), (Vec3{2, 3, 0}));
  rt().advanceFrames(30);
  // The start value is 2, read when the delay ran out, not the 0 at creation. Half way, out-quad
  // gives 2 + 2 * 0.75 = 3.5.
  EXPECT_NEAR(obj().localPosition().x, 2 + 2 * 0.75f, 1e-4);
  EXPECT_EQ(obj().localPosition().y, 3);  // x only
  rt().advanceFrames(30);
  EXPECT_EQ(obj().localPosition().x, 4);
}

TEST_F(Tweens, ChainsStartWhereTheLastEnded) {
  std::vector<std::uint64_t> ends;
  rt().tweens().scale(obj(), 2.0f, 1.0).onComplete([&] {
    ends.push_back(rt().frame());
    // Created inside the callback of frame 60, this tween has 30 frames to run and so ends at 90;
    // starting must not cost an extra frame.
    rt().tweens().scale(obj(), Vec3{1, 3, 1}, 0.5).onComplete([&] {
      ends.push_back(rt().frame());
    });
  });
  rt().advanceFrames(100);
  EXPECT_EQ(ends, (std::vector<std::uint64_t>{60, 90}));
  EXPECT_EQ(obj().localScale(), (Vec3{1, 3, 1}));
}

TEST_F(Tweens, DestroyedTargetDropsTheTweenWithoutCallback) {
  int done = 0;
  rt().tweens().rotate(obj(), {0, 0, 90}, 1.0).onComplete([&] { ++done; });
  rt().advanceFrames(10);
  rt().destroy(obj());
  rt().advanceFrames(100);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(rt().tweens().activeCount(), 0u);
}

TEST_F(Tweens, KeepRunningWhileInactiveAndOwnerGuardSkipsDeadCallbacks) {
  struct Owner : engine::Behaviour {};
  GameObject& other = rt().createObject("owner");
  Owner& owner = other.add<Owner>();
  int guarded = 0;
  GameObject& o = obj();
  o.setActive(false);
  rt().tweens().moveLocal(o, {1, 1, 0}, 0.5).onComplete(&owner, [&] { ++guarded; });
  // The owner goes before the tween ends. The tween itself belongs to `o` and still has to finish,
  // but the callback tied to the owner is skipped.
  rt().destroy(other);
  rt().advanceFrames(30);
  EXPECT_EQ(o.localPosition(), (Vec3{1, 1, 0}));
  EXPECT_EQ(guarded, 0);
}

TEST_F(Tweens, SeveralTweensOnOnePropertyApplyInCreationOrder) {
  rt().tweens().moveLocal(obj(), {10, 0, 0}, 1.0);
  rt().tweens().moveLocal(obj(), {-10, 0, 0}, 2.0);
  rt().advanceFrames(60);
  // Both started in frame 1; the later one took the value the first had just written, and
  // writes last.
  const float from = 10 * engine::applyEase(Ease::OutQuad, 1.0f / 60);
  EXPECT_NEAR(obj().localPosition().x, from + (-10 - from) * 0.75f, 1e-4);
}

TEST_F(Tweens, FillAmountOfAnInterfaceImage) {
  auto& image = obj().add<engine::UiImage>();
  image.fill = 0;
  bool done = false;
  rt().tweens().fill(image, 1, 3.0).onComplete([&] { done = true; });
  // Three seconds are 180 frames, so this stops one short of the end.
  rt().advanceFrames(179);
  EXPECT_FALSE(done);
  EXPECT_LT(image.fill, 1);
  rt().step();
  EXPECT_TRUE(done);
  EXPECT_EQ(image.fill, 1);
}

}  // namespace
