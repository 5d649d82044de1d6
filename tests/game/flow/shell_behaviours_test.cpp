/*
 * Tests three small behaviours that scenes attach to objects: one scales a sprite to the screen,
 * one keeps its object through scene loads, and one runs a sample scale tween. Each test builds a
 * scene in code, steps the runtime so the behaviours start, and then reads scales, surviving
 * objects or log lines. The fixture registers the game classes before a scene is built.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "flow/fit_to_screen.hpp"
#include "flow/keep_across_loads.hpp"
#include "flow/scale_tween_sample.hpp"
#include "game_classes.hpp"
#include "platform/runtime.hpp"
#include "platform/sprite_renderer.hpp"
#include "support/engine_fixture.hpp"

namespace {

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override { makeover::registerGameClasses(engine.registry); }
  engine::Runtime& rt() { return *engine.runtime; }

  testing_support::Engine engine;
};

TEST_F(ShellTest, FitToScreenCoversOrStretchesToAScreenWiderThanTheSprite) {
  // Holds the scale expected on each axis. Keeping the ratio applies the larger factor, 11.25 /
  // 10.8 or about 1.042, to both axes; stretching gives the height its own factor, 10 / 19.2 or
  // about 0.521.
  struct Case {
    bool keepAspectRatio;
    float sx, sy;
  };
  // A 2160 x 1920 screen shows 11.25 x 10 world units; the sprite is 10.8 x 19.2.
  for (const Case& c :
       {Case{true, 11.25f / 10.8f, 11.25f / 10.8f}, Case{false, 11.25f / 10.8f, 10.0f / 19.2f}}) {
    // Each case gets its own engine, so the first case's background and screen cannot affect the
    // second.
    testing_support::Engine fresh;
    makeover::registerGameClasses(fresh.registry);
    engine::Runtime& r = fresh.start();
    // Set before the step, because the sprite is fitted to the screen size found when the
    // behaviour runs.
    r.setScreen({2160, 1920});
    fresh.load([&](engine::Runtime& rt) {
      engine::GameObject& bg = rt.createObject("background");
      bg.add<engine::SpriteRenderer>().image =
          std::make_shared<engine::Image>(engine::Image{"bg", "bg.png", 1080, 1920, 100});
      bg.add<makeover::FitToScreen>().keepAspectRatio = c.keepAspectRatio;
    });
    r.step();
    SCOPED_TRACE(c.keepAspectRatio ? "keeping the aspect ratio" : "stretched");
    engine::GameObject& bg = *r.findObject("background");
    EXPECT_FLOAT_EQ(bg.localScale().x, c.sx);
    EXPECT_FLOAT_EQ(bg.localScale().y, c.sy);
    EXPECT_FLOAT_EQ(bg.localScale().z, 1.0f);
    // At 1.042 the 19.2 unit height becomes 20, so the sprite reaches from -10 to 10 while the
    // screen ends at -5 and 5.
    const engine::Rect drawn = bg.get<engine::SpriteRenderer>()->worldBounds();
    EXPECT_NEAR(drawn.width(), 11.25f, 1e-4);
    if (c.keepAspectRatio) {
      EXPECT_GT(drawn.max.y, 5.0f) << "the top lies off screen";
      EXPECT_LT(drawn.min.y, -5.0f) << "the bottom lies off screen";
    } else {
      EXPECT_NEAR(drawn.height(), 10.0f, 1e-4);
    }
  }
}

TEST_F(ShellTest, FitToScreenWithoutASpriteToFitLogsAndLeavesTheScale) {
  engine.load([](engine::Runtime& r) {
    engine::GameObject& empty = r.createObject("empty");
    empty.add<engine::SpriteRenderer>();  // no image
    empty.add<makeover::FitToScreen>();
  });
  rt().step();
  // With no size to divide by, the scale has to stay at its starting value.
  EXPECT_EQ(rt().findObject("empty")->localScale(), (engine::Vec3{1, 1, 1}));
  ASSERT_EQ(engine.log.lines().size(), 1u);
  EXPECT_NE(engine.log.lines()[0].find("the sprite has no size to fit"), std::string::npos);
}

TEST_F(ShellTest, KeepAcrossLoadsKeepsItsTreeThroughLaterLoads) {
  engine.load([](engine::Runtime& r) {
    engine::GameObject& kept = r.createObject("kept");
    // The child has no keeping behaviour itself; it survives through its parent.
    r.createObject("kept child", &kept);
    kept.add<makeover::KeepAcrossLoads>();
    r.createObject("scene only");
  });
  rt().step();
  // Two loads follow, so surviving the first one is not enough. That "next" is gone afterwards
  // shows ordinary objects are still cleared.
  engine.load([](engine::Runtime& r) { r.createObject("next"); }, 1);
  engine.load([](engine::Runtime& r) { r.createObject("after"); }, 2);
  EXPECT_NE(rt().findObject("kept"), nullptr);
  EXPECT_NE(rt().findObject("kept child"), nullptr);
  EXPECT_EQ(rt().findObject("scene only"), nullptr);
  EXPECT_EQ(rt().findObject("next"), nullptr);
}

TEST_F(ShellTest, ScaleTweenSampleScalesOverHalfASecondThenLogsComplete) {
  engine.load(
      [](engine::Runtime& r) { r.createObject("sample").add<makeover::ScaleTweenSample>(); });
  // The first of these frames starts the tween and the other 29 advance it. The step below is its
  // 30th, which makes half a second at 60 frames a second.
  rt().advanceFrames(30);  // the tween started in the first frame
  EXPECT_TRUE(engine.log.lines().empty());
  rt().step();
  // Compared exactly: the last frame must land on the target itself, not close to it.
  EXPECT_EQ(rt().findObject("sample")->localScale(), (engine::Vec3{9, 0, 20}));
  EXPECT_EQ(engine.log.lines(), std::vector<std::string>{"complete"});
  // A further second adds no line, so the tween neither repeats nor reports twice.
  rt().advanceSeconds(1);
  EXPECT_EQ(engine.log.lines().size(), 1u);
}

}  // namespace
