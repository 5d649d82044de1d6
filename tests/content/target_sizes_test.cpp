// Everything a child presses in every built scene is large enough for a small finger, and the
// grown-ups' controls for an adult's: what catches the press, in pixels of the 1080 x 1920
// canvas.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "content/content_run.hpp"
#include "driver/object_record.hpp"
#include "flow/scene_plan.hpp"
#include "platform/behaviour.hpp"
#include "platform/collider.hpp"
#include "platform/press_targets.hpp"
#include "platform/ui.hpp"
#include "spa/spa_controller.hpp"

namespace {

using testing_support::ContentRun;

constexpr float kChildPixels = 150;
constexpr float kGrownupPixels = 120;

// The controls meant for grown-ups, and everything under them.
const std::set<std::string> kGrownupRoots = {"grownupsbtn", "parentalgate", "parentscorner"};

bool forGrownups(const engine::GameObject& o) {
  for (const engine::GameObject* p = &o; p; p = p->parent()) {
    if (kGrownupRoots.contains(p->name())) return true;
  }
  return false;
}

bool handlesPointer(const engine::GameObject& o) {
  bool handles = false;
  o.forEach<engine::Behaviour>([&](const engine::Behaviour& b) { handles |= b.handlesPointer(); });
  return handles;
}

// What takes a press: a button on a canvas, or a world object with a drag behaviour. The spa's
// tools get theirs only as they come in.
std::vector<engine::GameObject*> pressTargets(engine::Runtime& rt) {
  std::vector<engine::GameObject*> spaTools;
  if (auto* spa = rt.findBehaviour<makeover::SpaController>()) {
    for (const engine::ObjectRef* tool :
         {&spa->crackTool, &spa->firstPimpleTool, &spa->secondPimpleTool, &spa->trimmer,
          &spa->lipBottle, &spa->lipApplicator, &spa->maskTool}) {
      spaTools.push_back(tool->get());
    }
  }
  std::vector<engine::GameObject*> out;
  for (engine::GameObject* o : rt.objects(true)) {
    const bool button = o->get<engine::Button>() && engine::canvasOf(*o);
    const bool tool = !engine::canvasOf(*o) && o->get<engine::Collider>() &&
                      (handlesPointer(*o) || std::ranges::count(spaTools, o) > 0);
    if (button || tool) out.push_back(o);
  }
  return out;
}

// A panel that pops in waits at scale 0 and comes to rest at 1: it is measured at rest.
void atRest(engine::GameObject& o) {
  for (engine::GameObject* p = &o; p; p = p->parent()) {
    const engine::Vec3 s = p->localScale();
    if (s.x == 0 || s.y == 0) p->setLocalScale({1, 1, 1});
  }
}

class TargetSizes : public testing::TestWithParam<int> {};

TEST_P(TargetSizes, EveryChildTargetIsAtLeast150CanvasPixelsAndEveryGrownupControl120) {
  ContentRun run;
  run.load(GetParam());
  engine::Runtime& rt = run.rt();
  const float perCanvasPixel = rt.camera().canvasScale();
  const std::vector<engine::GameObject*> targets = pressTargets(rt);
  EXPECT_FALSE(targets.empty());
  for (engine::GameObject* o : targets) {
    atRest(*o);
    const auto area = engine::pressArea(*o, rt.camera());
    ASSERT_TRUE(area) << makeover::driver::objectPath(*o);
    const float least = std::min(area->width(), area->height()) / perCanvasPixel;
    EXPECT_GE(least, forGrownups(*o) ? kGrownupPixels : kChildPixels)
        << makeover::driver::objectPath(*o);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryScene, TargetSizes,
                         testing::Range(makeover::scenes::kLaunch,
                                        makeover::scenes::modelScene(9) + 1));

}  // namespace
