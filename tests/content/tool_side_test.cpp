// The built scenes for either hand and any finger. With the parents' left-hand switch on, each
// tool mirrors across the screen's middle, with everything on it, and nothing else moves; with
// it off every tool stands where its scene file puts it. With little fingers on, a stroke that
// passes near a dot takes it.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/child_hand.hpp"
#include "content/content_run.hpp"
#include "flow/hint_coach.hpp"
#include "flow/player_switches.hpp"
#include "flow/tool_side.hpp"
#include "makeup/core/powder_step.hpp"
#include "makeup/core/scene_layout.hpp"
#include "makeup/core/stroke_step.hpp"
#include "platform/authored_tween.hpp"
#include "platform/collider.hpp"
#include "platform/gzip_text.hpp"

namespace tool_side_test {

using engine::GameObject;
using engine::Vec3;
using makeover::PlayerSwitch;
using makeover::ToolSide;
using testing_support::ContentRun;

constexpr int kScenes = 13;  // the launch, the selection and spa, the foundation, ten models
constexpr float kClose = 1e-4f;

std::string sceneName(int scene) {
  return "scene " + std::to_string(scene);
}

// The tool an object belongs to (itself, or the nearest above it with a ToolSide), or nullptr.
const GameObject* toolOf(const GameObject& o) {
  for (const GameObject* at = &o; at; at = at->parent()) {
    if (at->get<ToolSide>()) return at;
  }
  return nullptr;
}

bool inside(const GameObject& o, const engine::ObjectRef& root) {
  for (const GameObject* at = &o; at; at = at->parent()) {
    if (at == root.get()) return true;
  }
  return false;
}

// The positions, scales and turns the scene file gives its tools, in scene order.
struct Placed {
  Vec3 position, scale{1, 1, 1}, rotation;
};

Vec3 vec(const nlohmann::json& j, Vec3 otherwise) {
  if (!j.is_array()) return otherwise;
  return {j[0].get<float>(), j[1].get<float>(), j.size() > 2 ? j[2].get<float>() : 0.0f};
}

void collectTools(const nlohmann::json& o, std::vector<Placed>& out) {
  for (const nlohmann::json& b : o.value("behaviours", nlohmann::json::array())) {
    if (b.value("class", std::string()) == "ToolSide") {
      out.push_back({vec(o.value("position", nlohmann::json()), {}),
                     vec(o.value("scale", nlohmann::json()), {1, 1, 1}),
                     vec(o.value("rotation", nlohmann::json()), {})});
    }
  }
  for (const nlohmann::json& c : o.value("children", nlohmann::json::array())) collectTools(c, out);
}

std::vector<Placed> toolsInFile(int scene) {
  std::ifstream in(
      std::string(MAKEOVER_TEST_BUILT_CONTENT) + "/scenes/" + std::to_string(scene) + ".json",
      std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  std::string text = bytes.str();
  if (engine::isGzipped(text)) {
    std::string error;
    text = engine::inflateGzip(text, std::size_t{1} << 28, error).value_or("");
    EXPECT_EQ(error, "");
  }
  std::vector<Placed> out;
  const nlohmann::json file = nlohmann::json::parse(text);
  for (const nlohmann::json& o : file["objects"]) collectTools(o, out);
  return out;
}

void expectNear(Vec3 a, Vec3 b, const std::string& what) {
  EXPECT_NEAR(a.x, b.x, kClose) << what;
  EXPECT_NEAR(a.y, b.y, kClose) << what;
}

// Every tool shown and its authored slide played, then 3 s of play without a touch.
void showEveryTool(ContentRun& run) {
  for (GameObject* o : run.rt().objects(true)) {
    if (!o->get<ToolSide>()) continue;
    o->setActive(true);
    if (auto* tween = o->get<engine::AuthoredTween>()) tween->play();
  }
  run.rt().advanceSeconds(3);
}

TEST(LeftHand, OffEveryToolStandsWhereItsSceneFilePutsIt) {
  for (int scene = 0; scene < kScenes; ++scene) {
    SCOPED_TRACE(sceneName(scene));
    ContentRun run;
    run.load(scene);
    const std::vector<Placed> placed = toolsInFile(scene);
    std::vector<GameObject*> tools;
    for (GameObject* o : run.rt().objects(true)) {
      if (o->get<ToolSide>()) tools.push_back(o);
    }
    ASSERT_EQ(tools.size(), placed.size());
    for (std::size_t i = 0; i < tools.size(); ++i) {
      const GameObject& t = *tools[i];
      EXPECT_FALSE(t.get<ToolSide>()->mirrored()) << t.name();
      expectNear(t.localPosition(), placed[i].position, t.name());
      expectNear(t.localScale(), placed[i].scale, t.name());
      EXPECT_NEAR(t.localRotation().z, placed[i].rotation.z, kClose) << t.name();
      // What code asks for a tool is the right hand's place.
      const Vec3 slot = makeover::kToolSlot;
      expectNear(makeover::onToolSide(t, slot), slot, t.name());
    }
  }
}

TEST(LeftHand, OnlyTheToolsAndTheHintsHandMirror) {
  for (int scene = 0; scene < kScenes; ++scene) {
    SCOPED_TRACE(sceneName(scene));
    ContentRun right, left;
    makeover::storeSwitch(left.engine.settings, PlayerSwitch::LeftHand, true);
    right.load(scene);
    left.load(scene);
    // What the scene has once loaded; what play makes after (stamp holders) is left out.
    const std::size_t loaded = right.rt().objects(true).size();
    showEveryTool(right);
    showEveryTool(left);
    std::vector<GameObject*> a = right.rt().objects(true);
    std::vector<GameObject*> b = left.rt().objects(true);
    ASSERT_EQ(a.size(), b.size());
    ASSERT_GE(a.size(), loaded);
    a.resize(loaded);
    b.resize(loaded);
    const auto* coach = left.rt().findBehaviour<makeover::HintCoach>();
    int mirrored = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
      const GameObject &r = *a[i], &l = *b[i];
      ASSERT_EQ(r.name(), l.name());
      if (coach && (inside(l, coach->worldHand) || inside(l, coach->screenHand))) continue;
      const Vec3 rw = r.worldPosition(), lw = l.worldPosition();
      const Vec3 rs = r.worldScale(), ls = l.worldScale();
      if (toolOf(l)) {
        ++mirrored;
        EXPECT_NEAR(lw.x, -rw.x, kClose) << l.name();
        EXPECT_NEAR(lw.y, rw.y, kClose) << l.name();
        EXPECT_NEAR(ls.x, -rs.x, kClose) << l.name();
        EXPECT_NEAR(ls.y, rs.y, kClose) << l.name();
        if (l.get<ToolSide>()) {
          EXPECT_TRUE(l.get<ToolSide>()->mirrored());
          EXPECT_NEAR(l.localRotation().z, -r.localRotation().z, kClose) << l.name();
        }
      } else {
        EXPECT_NEAR(lw.x, rw.x, kClose) << l.name();
        EXPECT_NEAR(lw.y, rw.y, kClose) << l.name();
        EXPECT_NEAR(ls.x, rs.x, kClose) << l.name();
      }
    }
    EXPECT_EQ(mirrored > 0, scene > 0) << "the launch scene has no tools, every other some";
    // The hint's hands are left hands: their pictures mirrored.
    if (coach) {
      const GameObject& hand = *left.rt().findBehaviour<makeover::HintCoach>()->worldHand->child(0);
      const GameObject& rightHand =
          *right.rt().findBehaviour<makeover::HintCoach>()->worldHand->child(0);
      EXPECT_LT(hand.localScale().x, 0);
      EXPECT_GT(rightHand.localScale().x, 0);
    }
  }
}

// The first eye tool of model one slides into the slot at the lower left, and leaves to the left
// once its step is done.
TEST(LeftHand, AToolRestsInTheMirroredSlotAndLeavesToTheLeft) {
  ContentRun run;
  makeover::storeSwitch(run.engine.settings, PlayerSwitch::LeftHand, true);
  run.load(3);
  showEveryTool(run);
  GameObject& tool = *run.rt().findObject("eyeshade");
  expectNear(tool.localPosition(), {-makeover::kToolSlot.x, makeover::kToolSlot.y, 0}, "slot");
  // Its step done: one more touch than it has makes its count.
  auto& step = *tool.child(0)->get<makeover::StrokeStep>();
  step.count(step.touches + 1);
  run.rt().advanceSeconds(2.5);  // to the slot, then out
  EXPECT_NEAR(tool.localPosition().x, -makeover::kToolExitX, kClose);
}

// How many dots a stroke takes whose tip passes `gap` tip radii beyond the edge of the one dot
// left open, with little fingers on or off; `tipRadius` is what the tip's trigger area became.
int dotsTakenPassingAt(bool littleFingers, float gap, float& tipRadius) {
  ContentRun run;
  makeover::storeSwitch(run.engine.settings, PlayerSwitch::LittleFingers, littleFingers);
  run.load(3);
  run.rt().advanceSeconds(2);  // the powder puff comes in
  auto& step = *run.rt().findBehaviour<makeover::PowderStep>();
  GameObject& tip = step.gameObject();
  GameObject& tool = *tip.parent();
  tipRadius = tip.get<engine::CircleCollider>()->radius;
  const float unscaled = littleFingers ? tipRadius / makeover::kLittleFingersTipScale : tipRadius;
  // The dot nearest the middle of her face stays open; every other is switched off.
  GameObject* open = nullptr;
  for (GameObject* o : run.rt().objects()) {
    if (o->name() != makeover::PowderStep::kDotName) continue;
    auto* area = o->get<engine::CircleCollider>();
    if (!open || std::hypot(o->worldPosition().x, o->worldPosition().y) <
                     std::hypot(open->worldPosition().x, open->worldPosition().y)) {
      open = o;
    }
    area->setEnabled(false);
  }
  EXPECT_NE(open, nullptr);
  if (!open) return -1;
  auto& area = *open->get<engine::CircleCollider>();
  area.setEnabled(true);
  // Across the face below the dot, from left to right.
  const Vec3 dot = open->worldPosition();
  const float below = area.radius + gap * unscaled;
  const Vec3 grip = tip.worldPosition() - tool.worldPosition();
  testing_support::ChildHand(run.rt()).drag(
      tool, grip, {{dot.x - 1.0f, dot.y - below, 0}, {dot.x + 1.0f, dot.y - below, 0}});
  run.rt().step();
  return step.touches;
}

TEST(LittleFingers, AStrokePassingNearADotTakesItOnlyWithLittleFingers) {
  float tip = 0, grownTip = 0;
  EXPECT_EQ(dotsTakenPassingAt(false, 0.8f, tip), 1) << "a stroke this close takes it anyway";
  EXPECT_EQ(dotsTakenPassingAt(false, 1.2f, tip), 0);
  EXPECT_EQ(dotsTakenPassingAt(true, 1.2f, grownTip), 1);
  EXPECT_EQ(dotsTakenPassingAt(true, 1.6f, grownTip), 0) << "the grown tip still has an edge";
  EXPECT_FLOAT_EQ(grownTip, tip * makeover::kLittleFingersTipScale);
}

}  // namespace tool_side_test
