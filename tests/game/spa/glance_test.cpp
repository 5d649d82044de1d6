// The model's glance: where her eyes go and when, and that every step that ends at its last
// touch glances at that touch and not before.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "game/spa/spa_scene.hpp"
#include "platform/runtime.hpp"

namespace {

using testing_support::SpaScene;
using testing_support::SpaTool;

TEST(SpaGlance, TheEyesLookLeftThenRightThenBackASecondEach) {
  SpaScene scene;
  scene.spa().glance();
  // Each stop is a time since the glance began and the eyes' x at that time. Left is negative, and
  // the last stop is the starting place again.
  const struct {
    double at;
    float x;
  } stops[] = {{1.0, -0.14f}, {2.0, 0.08f}, {3.0, 0.0f}};
  double now = 0;
  for (const auto& stop : stops) {
    // Advances to half a second before the stop, then over the rest. For the stop at 2.0 s, now is
    // 1.0, so both advances are 0.5 s and the first check falls at 1.5 s.
    scene.rt().advanceSeconds(stop.at - now - 0.5);
    EXPECT_NE(scene.eyes->localPosition().x, stop.x) << "still on the way at " << stop.at - 0.5;
    scene.rt().advanceSeconds(0.5);
    now = stop.at;
    EXPECT_NEAR(scene.eyes->localPosition().x, stop.x, 1e-4) << "at " << stop.at << " s";
    EXPECT_FLOAT_EQ(scene.eyes->localPosition().y, 0.0f);
  }
  scene.rt().advanceSeconds(1.0);
  EXPECT_FLOAT_EQ(scene.eyes->localPosition().x, 0.0f) << "and stay";
}

// A step that counts touches of its dots or hairs: how to start it, its tool, its targets and
// the touch that ends it.
struct CountedStep {
  const char* name;
  std::function<void(SpaScene&)> start;
  // The tool and targets are pointers to members because the parameters are made before any scene
  // exists. The test applies them to its own SpaScene.
  SpaTool SpaScene::*tool;
  std::vector<engine::GameObject*> SpaScene::*targets;
  int last;
};

// GoogleTest finds this overload by its name and prints the step's name in its messages, in place
// of the raw bytes of the struct.
void PrintTo(const CountedStep& step, std::ostream* out) {
  *out << step.name;
}

class StepEndingGlance : public ::testing::TestWithParam<CountedStep> {};

TEST_P(StepEndingGlance, TheLastTouchGlancesAndTheOneBeforeDoesNot) {
  const CountedStep& step = GetParam();
  SpaScene scene;
  step.start(scene);
  const SpaTool& tool = scene.*step.tool;
  const std::vector<engine::GameObject*>& targets = scene.*step.targets;
  scene.touchEach(tool, targets, step.last - 1);
  // A glance begun too early would show after this wait, since the eyes need a full second to
  // reach their left stop.
  scene.rt().advanceSeconds(0.5);
  // Stops the test here if some touches were not counted, as the next touch would then not be the
  // last one.
  ASSERT_EQ(tool.work().count, step.last - 1);
  EXPECT_FLOAT_EQ(scene.eyes->localPosition().x, 0.0f);
  // touchEach passes over targets whose area is already off, so a count of 1 reaches the first
  // target not yet cleaned. For the cracks that is the 135th dot after 134 touches.
  scene.touchEach(tool, targets, 1);
  scene.rt().step();
  EXPECT_LT(scene.eyes->localPosition().x, 0.0f) << "looking left";
}

INSTANTIATE_TEST_SUITE_P(
    Spa, StepEndingGlance,
    ::testing::Values(CountedStep{"Cracks",
                                  [](SpaScene& s) {
                                    s.spa().startCracks();
                                    s.rt().step();
                                  },
                                  &SpaScene::crack, &SpaScene::crackDotList, 135},
                      CountedStep{"BrowHairs",
                                  [](SpaScene& s) {
                                    s.spa().startEyebrows();
                                    // The hairs are built with their areas off, and touchEach
                                    // skips such targets. The wait has to last until the step has
                                    // switched them on.
                                    s.rt().advanceSeconds(3.1);
                                  },
                                  &SpaScene::trimmer, &SpaScene::hairList, 28},
                      CountedStep{"UpperLip",
                                  [](SpaScene& s) {
                                    s.spa().startUpperLip();
                                    // The upper lip dots also start with their areas off, so
                                    // touches count only after this wait.
                                    s.rt().advanceSeconds(1.1);
                                  },
                                  &SpaScene::trimmer, &SpaScene::upperLipDotList, 17},
                      CountedStep{"Lips",
                                  [](SpaScene& s) {
                                    s.spa().startLips();
                                    s.rt().advanceSeconds(1.0);
                                    // The applicator is inactive until the bottle's first press,
                                    // so the bottle must be pressed and let go before any lip dot
                                    // can be touched. The extra step lets the applicator's own
                                    // parts start.
                                    s.press(*s.bottle.object);
                                    s.release();
                                    s.rt().step();
                                  },
                                  &SpaScene::applicator, &SpaScene::lipDotList, 20},
                      CountedStep{"FaceMask",
                                  [](SpaScene& s) {
                                    s.spa().startFaceMask();
                                    s.rt().advanceSeconds(1.0);
                                  },
                                  &SpaScene::mask, &SpaScene::maskDotList, 70}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
