/*
 * Checks a powder step from its first touch to the departure of its tool, once for each of two
 * registered class names. The fixture builds one step with its tool, layer, dots and successors,
 * and runs a frame before the test body. Tests then pass dot colliders directly to the step and
 * advance the runtime by counted frames, at 60 frames to the second, to pin down when each part of
 * the hand-off happens.
 */
#include <gtest/gtest.h>

#include "game_classes.hpp"
#include "makeup/core/powder_step.hpp"
#include "makeup/core/tool_drag.hpp"
#include "platform/authored_tween.hpp"
#include "platform/collider.hpp"
#include "platform/runtime.hpp"
#include "platform/sprite_renderer.hpp"
#include "support/engine_fixture.hpp"

namespace {

using engine::GameObject;
using engine::Runtime;

class Powder : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    makeover::registerGameClasses(engine.registry);
    engine.load([this](Runtime& r) {
      auto pulse = [](GameObject& o) {
        o.add<engine::AuthoredTween>().steps = {
            {engine::AuthoredStep::Kind::Scale, {1.2f, 1.2f, 1}, 1, 0.5, engine::Ease::OutQuad}};
      };
      tool = &r.createObject("powdertool");
      tool->setLocalPosition({0, 4, 0});  // away from the dots: tests touch them directly
      tool->add<makeover::ToolDrag>();
      pulse(*tool);
      GameObject& tip = r.createObject("tip", tool);
      tip.add<engine::CircleCollider>();
      // Created by the name under test; the typed lookup on the next line relies on both names
      // giving a PowderStep.
      tip.attach(r.registry().create(GetParam()));
      step = tip.get<makeover::PowderStep>();
      layer = &r.createObject("powder layer");
      layer->add<engine::SpriteRenderer>().maskMode = engine::MaskMode::Inside;
      // Child order matters here: the guide must be child 0 and the dots child 1, because touch()
      // and the completion test reach them by index.
      r.createObject("guide", layer);
      GameObject& dots = r.createObject("dots", layer);
      // Ten more dots than the 70 that complete the step, so completion has to come from the count
      // and not from running out of dots.
      for (int i = 0; i < 80; ++i) {
        GameObject& d = r.createObject("powder", &dots);
        d.setLocalPosition({0.05f * static_cast<float>(i), 0, 0});
        d.add<engine::CircleCollider>().radius = 0.01f;
      }
      GameObject& next = r.createObject("next layer");
      // Both successors start inactive, so finding the next tool active later shows that the step
      // switched it on.
      next.setActive(false);
      nextTool = &r.createObject("next tool");
      pulse(*nextTool);
      nextTool->setActive(false);
      GameObject& stamp = r.createObject("stamp");
      stamp.add<engine::SpriteMask>();
      GameObject& holder = r.createObject("holder");
      step->introObject = engine::ObjectRef(tool);
      step->layer = engine::ObjectRef(layer);
      step->nextLayer = engine::ObjectRef(&next);
      step->stampTemplate = engine::ObjectRef(&stamp);
      step->holderTemplate = engine::ObjectRef(&holder);
      step->nextTool = engine::ObjectRef(nextTool);
    });
    engine.runtime->step();
  }
  // Reports up to n live dots to the step, in child order. Dots that are not live are skipped
  // without using up n.
  void touch(int n) {
    for (GameObject* d : layer->child(1)->children()) {
      auto* c = d->get<engine::CircleCollider>();
      if (n == 0) return;
      if (!c->live()) continue;
      step->onContact(*c);
      --n;
    }
  }
  testing_support::Engine engine;
  GameObject* tool = nullptr;
  GameObject* layer = nullptr;
  GameObject* nextTool = nullptr;
  makeover::PowderStep* step = nullptr;
};

TEST_P(Powder, SeventyTouchesCompleteAndTheToolGoesAfterThreePointTwoSeconds) {
  EXPECT_TRUE(tool->get<engine::AuthoredTween>()->isPlaying());
  touch(69);
  EXPECT_EQ(layer->get<engine::SpriteRenderer>()->maskMode, engine::MaskMode::Inside);
  EXPECT_EQ(step->stampHolder->childCount(), 69u);
  // The 70th touch. The mask, guide and dots change within this call, before any frame runs,
  // whereas the loss of the drag behaviour and the stamp holder is checked one frame later.
  touch(1);
  EXPECT_EQ(layer->get<engine::SpriteRenderer>()->maskMode, engine::MaskMode::None);
  EXPECT_FALSE(layer->child(0)->activeSelf());
  EXPECT_FALSE(layer->child(1)->activeSelf());  // the dots stop reporting
  Runtime& rt = *engine.runtime;
  rt.step();
  EXPECT_EQ(tool->get<makeover::ToolDrag>(), nullptr);
  EXPECT_FALSE(step->stampHolder);
  rt.advanceFrames(119);  // 2 s after the touch: at the second stop
  EXPECT_NEAR(tool->localPosition().x, 4.687787f, 1e-4);
  EXPECT_TRUE(nextTool->activeSelf());
  EXPECT_TRUE(nextTool->get<engine::AuthoredTween>()->isPlaying());
  // 1 + 119 + 71 = 191 frames since the last touch, one short of the 192 that make 3.2 s, so the
  // tool must still be there.
  rt.advanceFrames(71);
  EXPECT_TRUE(tool->activeSelf());
  rt.step();  // 3.2 s
  EXPECT_FALSE(tool->activeSelf());
}

// Names are compared exactly: a capital letter in the tool's name or a trailing space in the dot's
// name is enough for a contact to be ignored.
TEST_P(Powder, OtherNamesChangeNothing) {
  tool->setName("Powdertool");
  touch(5);
  EXPECT_EQ(step->touches, 0);
  // Restores the right tool name, so that the second half can fail only on the dot's name.
  tool->setName("powdertool");
  GameObject& other = engine.runtime->createObject("powder ");
  other.add<engine::CircleCollider>();
  step->onContact(*other.get<engine::CircleCollider>());
  EXPECT_EQ(step->touches, 0);
}

INSTANTIATE_TEST_SUITE_P(BothNames, Powder, ::testing::Values("forFirsttTools", "forFirstTool"));

}  // namespace
