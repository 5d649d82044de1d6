// The built foundation scene played headless with the pointer, the way a child drags, for a
// light and a deep skin tone: the portrait wears the chosen model, every step completes with its
// layer shown, and the chosen model's scene loads at the end.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/child_hand.hpp"
#include "content/content_run.hpp"
#include "flow/game_state.hpp"
#include "flow/scene_plan.hpp"
#include "foundation/foundation_places.hpp"
#include "foundation/foundation_step.hpp"
#include "foundation/foundation_steps.hpp"
#include "makeup/core/tool_drag.hpp"
#include "platform/collider.hpp"
#include "platform/sprite_renderer.hpp"

namespace {

using makeover::foundation::StepKind;
using testing_support::ChildHand;
using testing_support::ContentRun;

// Plays the built foundation scene for one model, whose index is the test's parameter. The helpers
// look tools and dots up by the tags in stepInfo, so they follow the game's step table instead of
// repeating it.
class FoundationPlaythrough : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    // Must come before the scene is loaded, because the portrait is expected to wear the chosen
    // model from the start. GameState is shared by the whole process, so TearDown puts the choice
    // back to 0.
    makeover::GameState::instance().chosenModel = GetParam();
    // The model's own scene, whether or not it is built yet.
    run.rt().registerScene(makeover::scenes::modelScene(GetParam()),
                           [](engine::Runtime& r) { r.createObject("her scene"); });
    run.load(makeover::scenes::kFoundation);
    run.rt().step();
  }
  void TearDown() override { makeover::GameState::instance().chosenModel = 0; }

  engine::Runtime& rt() { return run.rt(); }

  engine::GameObject& toolOf(StepKind kind) {
    const auto tagged = rt().findTagged(makeover::foundation::stepInfo(kind).toolTag);
    // None or several tools of a tag would make the choice arbitrary, so this throws, which fails
    // the test.
    if (tagged.size() != 1) throw std::runtime_error("not one tool of its tag in play");
    return *tagged.front();
  }
  std::vector<engine::Vec3> openDots(StepKind kind) {
    std::vector<engine::Vec3> out;
    for (engine::GameObject* d : rt().findTagged(makeover::foundation::stepInfo(kind).touchedTag)) {
      // Skips dots whose collider is no longer live. Each object with this tag must carry a
      // CircleCollider, since the pointer is used unchecked.
      if (d->get<engine::CircleCollider>()->live()) out.push_back(d->worldPosition());
    }
    return out;
  }
  // Drags the tool so that what touches on it passes over every open dot of its step.
  void paint(StepKind kind) {
    engine::GameObject& tool = toolOf(kind);
    // The blending brush touches with its own box, so the middle of that box is its tip; the other
    // tools touch with their first child.
    const bool ownTip = kind == StepKind::BlendingBrush;
    const engine::Vec3 tip =
        ownTip ? engine::Vec3{tool.get<engine::BoxCollider>()->worldShape().center.x,
                              tool.get<engine::BoxCollider>()->worldShape().center.y, 0}
               : tool.child(0)->worldPosition();
    // The grip is the tip's offset from the tool's origin. The dots are listed before the drag
    // starts and are visited in the order findTagged gives them, not nearest first.
    ChildHand(rt()).drag(tool, tip - tool.worldPosition(), openDots(kind));
  }
  // The step component sits either on the tool itself or on its first child; the tool is asked
  // first.
  makeover::FoundationStep& stepOf(StepKind kind) {
    engine::GameObject& tool = toolOf(kind);
    auto* own = tool.get<makeover::FoundationStep>();
    return own ? *own : *tool.child(0)->get<makeover::FoundationStep>();
  }
  static bool shown(const engine::GameObject& layer) {
    // A layer counts as shown once its sprite is drawn without a mask, so an active but still
    // masked layer is not shown.
    return layer.get<engine::SpriteRenderer>()->maskMode == engine::MaskMode::None;
  }

  ContentRun run;
};

TEST_P(FoundationPlaythrough, FiveStepsThenHerScene) {
  // Parameter 5 gives "model5-", so the face must carry the picture "model5-face".
  const std::string her = "model" + std::to_string(GetParam()) + "-";
  // Her own face (the foundation layer too), neck, dress, brows and hair; object and picture.
  for (auto [object, picture] : {std::pair{"face", "face"},
                                 {"foundationlayer", "face"},
                                 {"body", "body"},
                                 {"dress", "dress"},
                                 {"brows", "brows"},
                                 {"hair", "hair"}}) {
    engine::GameObject* part = rt().findObject(object);
    ASSERT_NE(part, nullptr) << object;
    EXPECT_EQ(part->get<engine::SpriteRenderer>()->image->name, her + picture) << object;
  }

  paint(StepKind::Bottle);
  EXPECT_EQ(stepOf(StepKind::Bottle).touches, 5);
  // The two waits bracket the brush's arrival: after 1.5 seconds it has no ToolDrag yet, and after
  // 2.1 seconds in all it has one and can be painted with.
  rt().advanceSeconds(1.5);
  engine::GameObject& brush = toolOf(StepKind::BlendingBrush);
  EXPECT_EQ(brush.get<makeover::ToolDrag>(), nullptr) << "the brush is still coming in";
  rt().advanceSeconds(0.6);
  EXPECT_NE(brush.get<makeover::ToolDrag>(), nullptr);

  const struct {
    StepKind kind;
    const char* layer;
  } steps[] = {{StepKind::BlendingBrush, "foundationlayer"},
               {StepKind::Contour, "contourlayer"},
               {StepKind::Highlighter, "highlighterlayer"},
               {StepKind::BlushOn, "blushonlayer"}};
  for (const auto& s : steps) {
    SCOPED_TRACE(s.layer);
    // Taken before painting and read afterwards, so the step must still exist when its last dot
    // has been touched.
    makeover::FoundationStep& step = stepOf(s.kind);
    engine::GameObject& layer = *rt().findObject(s.layer);
    EXPECT_FALSE(shown(layer));
    paint(s.kind);
    EXPECT_GE(step.touches, makeover::foundation::stepInfo(s.kind).completion);
    EXPECT_TRUE(shown(layer));
    // Leaves time for the next tool to come in; the next round's toolOf throws if it is not there.
    rt().advanceSeconds(2.1);
  }
  EXPECT_EQ(rt().findObject("foundationspotts"), nullptr) << "the cream is blended away";
  rt().advanceSeconds(1.5);
  EXPECT_EQ(rt().sceneIndex(), makeover::scenes::modelScene(GetParam()));
  // GoogleTest evaluates the streamed part only on failure, so front() is not called on an empty
  // list.
  EXPECT_TRUE(run.errors().empty()) << run.errors().front();
}

// The name function tells only 0 from the rest. A third value would be named "Deep" too, and
// GoogleTest rejects duplicate names.
INSTANTIATE_TEST_SUITE_P(SkinTones, FoundationPlaythrough, ::testing::Values(0, 5),
                         [](const auto& info) { return info.param == 0 ? "Light" : "Deep"; });

}  // namespace
