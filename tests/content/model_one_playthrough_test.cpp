// Model one's built scene played headless from the first powder stroke to the done button,
// with the pointer, the way a child drags, and the game's own behaviours.

#include <gtest/gtest.h>

#include "content/child_hand.hpp"
#include "content/content_run.hpp"
#include "makeup/core/model_scene_controller.hpp"
#include "makeup/core/powder_step.hpp"
#include "makeup/core/stroke_step.hpp"
#include "platform/collider.hpp"
#include "platform/particle_effect.hpp"
#include "platform/sprite_renderer.hpp"
#include "platform/ui.hpp"

namespace {

using testing_support::ChildHand;
using testing_support::ContentRun;

enum class AfterRightEye { Next, Skip };

void PrintTo(AfterRightEye choice, std::ostream* os) {
  *os << (choice == AfterRightEye::Next ? "next" : "skip");
}

class ModelOnePlaythrough : public ::testing::TestWithParam<AfterRightEye> {
 protected:
  void SetUp() override {
    run.load(3);
    run.rt().step();
  }

  engine::Runtime& rt() { return run.rt(); }
  makeover::ModelSceneController& controller() {
    return *rt().findBehaviour<makeover::ModelSceneController>();
  }
  engine::GameObject& found(const char* name) {
    engine::GameObject* o = rt().findObject(name);
    if (!o) throw std::runtime_error(std::string("no active object named ") + name);
    return *o;
  }

  engine::GameObject& anyFound(const char* name) {
    for (engine::GameObject* o : rt().objects(true)) {
      if (o->name() == name) return *o;
    }
    throw std::runtime_error(std::string("no object named ") + name);
  }

  static std::vector<engine::GameObject*> openDots(engine::GameObject& layer) {
    std::vector<engine::GameObject*> out;
    for (engine::GameObject* d : layer.child(1)->children()) {
      if (d->get<engine::CircleCollider>()->enabled()) out.push_back(d);
    }
    return out;
  }

  static bool revealed(const engine::GameObject& layer) {
    return layer.get<engine::SpriteRenderer>()->maskMode == engine::MaskMode::None;
  }

  // Paints every step of a tool group's chain, each tool as it comes into the slot.
  void paintChain(std::size_t group) {
    engine::GameObject& tools = *controller().toolGroups->child(group);
    for (engine::GameObject* tool : std::vector<engine::GameObject*>(tools.children())) {
      auto* step = tool->child(0) ? tool->child(0)->get<makeover::StrokeStep>() : nullptr;
      if (!step) continue;  // the hint beside the next button
      ASSERT_TRUE(tool->activeInHierarchy()) << tool->name() << " has come in";
      engine::GameObject& layer = *step->layer;
      const auto* row = makeover::findRow(step->kind().table, tool->name());
      ASSERT_NE(row, nullptr);
      hand.paint(*tool, openDots(layer));
      EXPECT_EQ(step->touches, row->completion) << tool->name();
      EXPECT_TRUE(revealed(layer)) << tool->name();
      hand.waitSeconds(3.2);  // the tool leaves, the next one slides in
      EXPECT_FALSE(tool->activeSelf()) << tool->name();
    }
  }

  ContentRun run;
  ChildHand hand{run.rt()};
};

TEST_P(ModelOnePlaythrough, FromTheFirstPowderStrokeToTheDoneButton) {
  // The powder step: the puff slides in and reveals the veil over the whole face.
  hand.waitSeconds(1.5);
  engine::GameObject& puff = found("powdertool");
  auto& powder = *puff.child(0)->get<makeover::PowderStep>();
  hand.paint(puff, openDots(*powder.layer));
  EXPECT_GE(powder.touches, makeover::PowderStep::kCompletion);
  EXPECT_TRUE(revealed(*powder.layer));

  // The right eye's first tool comes in as the model zooms onto that eye.
  hand.waitSeconds(4.5);
  EXPECT_NEAR(controller().model->localScale().x, 2.091f, 1e-3f);
  EXPECT_NEAR(controller().model->localPosition().x, -3.0f, 1e-3f);
  paintChain(0);
  EXPECT_TRUE(controller().nextButton->activeSelf());
  EXPECT_TRUE(controller().skipButton->activeSelf());
  engine::GameObject& hint = *controller().toolGroups->child(2)->children().back();
  EXPECT_NEAR(hint.localPosition().x, 1.0f, 1e-3f) << "the hint waits beside the buttons";

  if (GetParam() == AfterRightEye::Next) {
    hand.waitSeconds(2);
    hand.tap(*controller().nextButton);
    EXPECT_FALSE(hint.activeSelf());
    hand.waitSeconds(3.5);
    paintChain(1);
  } else {
    hand.tap(*controller().skipButton);
    hand.waitSeconds(0.1);
    for (engine::GameObject* layer : controller().leftEyeLayers->children()) {
      EXPECT_TRUE(revealed(*layer)) << "skipping shows the left eye finished";
    }
  }

  // The other makeup, then the lens tray.
  hand.waitSeconds(2.5);
  paintChain(2);
  engine::GameObject& targets = *controller().model->child(0);
  const auto lens = found("lensnew").get<engine::SpriteRenderer>()->image;
  for (std::size_t eye = 0; eye < 2; ++eye) {
    engine::GameObject& newLens = found("lensnew");
    hand.drag(newLens, {0, 0, 0}, {targets.child(eye)->worldPosition()});
    hand.waitSeconds(0.2);
    EXPECT_EQ(targets.child(eye)->get<engine::SpriteRenderer>()->image, lens);
  }

  // A hair, a dress, and the festive background.
  hand.waitSeconds(1);
  hand.tap(*found("hairbtn").child(1));
  hand.waitSeconds(2);
  EXPECT_TRUE(found("hair2").get<engine::SpriteRenderer>()->drawn);
  EXPECT_FALSE(anyFound("hair3").activeInHierarchy())
      << "the second hair hides the looks before it";
  hand.tap(*found("dressbtn").child(0));
  hand.waitSeconds(1.5);
  EXPECT_TRUE(found("dress1").get<engine::SpriteRenderer>()->drawn);
  EXPECT_EQ(controller().background->get<engine::SpriteRenderer>()->image,
            controller().finishedBackground);

  // Done: the celebration, the picture saved under her name and the date, the two ways on.
  run.engine.services.clock().set("2026-12-24T15:30:05");
  hand.tap(found("donebtn"));
  hand.waitSeconds(2);
  EXPECT_TRUE(found("confetti").child(1)->get<engine::ParticleEffect>()->isPlaying());
  ASSERT_EQ(run.engine.services.photos().saved.size(), 1u);
  EXPECT_EQ(run.engine.services.photos().saved[0], "model-one-2026-12-24-153005.png");
  EXPECT_EQ(found("savedtext").get<engine::Text>()->text, "Your picture is saved!");
  EXPECT_TRUE(found("againbtn").activeInHierarchy());
  EXPECT_TRUE(found("otherbtn").activeInHierarchy());
  const auto& log = run.engine.log.lines();
  EXPECT_NE(std::find(log.begin(), log.end(),
                      "The finished look was saved to model-one-2026-12-24-153005.png"),
            log.end());
  EXPECT_TRUE(run.errors().empty()) << run.errors().front();
}

INSTANTIATE_TEST_SUITE_P(NextOrSkip, ModelOnePlaythrough,
                         ::testing::Values(AfterRightEye::Next, AfterRightEye::Skip),
                         [](const auto& info) {
                           return info.param == AfterRightEye::Next ? "Next" : "Skip";
                         });

}  // namespace
