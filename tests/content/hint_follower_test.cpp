// A child who does only what the hint shows: she waits until it shows, then presses the button
// it taps, or takes the tool it drags and moves it so that its working end passes over the open
// goals. Following it alone she plays from the selection screen through the spa, the foundation
// and model one's scene to the ending: every next step has a hint that leads on.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/content_run.hpp"
#include "flow/game_state.hpp"
#include "flow/hint.hpp"
#include "flow/hint_coach.hpp"
#include "flow/scene_plan.hpp"
#include "platform/collider.hpp"
#include "platform/press_targets.hpp"
#include "platform/ui.hpp"

namespace {

using engine::Vec2;
using testing_support::ContentRun;

constexpr float kPixelsPerFrame = 22;  // a brisk stroke
constexpr int kMostTurns = 400;

class HintFollower {
 public:
  explicit HintFollower(engine::Runtime& rt) : rt_(rt) {}

  // The hint showing after waiting up to `seconds`, or nullptr.
  const makeover::Hint* waitForHint(double seconds) {
    for (double t = 0; t <= seconds; t += engine::Runtime::kFrameSeconds) {
      if (const auto* coach = rt_.findBehaviour<makeover::HintCoach>()) {
        if (const makeover::Hint* h = coach->showing()) return h;
      }
      rt_.step();
    }
    return nullptr;
  }

  void follow(const makeover::Hint& hint) {
    engine::GameObject& target = *hint.gameObject().parent();
    const Vec2 press = engine::pressArea(target, rt_.camera())->center();
    down(press);
    if (!hint.goals) {
      up();
      return;
    }
    rt_.advanceSeconds(0.4);  // a tool may turn as it is taken
    // Her finger keeps its distance to the tool's working end.
    const Vec2 end = screenOf(hint.gameObject().worldPosition());
    const Vec2 grip = finger_ - end;
    std::vector<Vec2> goals;
    for (const engine::GameObject* g : hint.goals->children()) {
      bool open = false;
      g->forEach<engine::Collider>([&](const engine::Collider& c) { open |= c.enabled(); });
      if (open && g->activeInHierarchy()) goals.push_back(screenOf(g->worldPosition()));
    }
    Vec2 at = end;
    while (!goals.empty()) {
      auto nearest = std::ranges::min_element(goals, [&](Vec2 a, Vec2 b) {
        return std::hypot(a.x - at.x, a.y - at.y) < std::hypot(b.x - at.x, b.y - at.y);
      });
      at = *nearest;
      goals.erase(nearest);
      moveTo(at + grip);
      rt_.advanceSeconds(0.05);
    }
    up();
  }

 private:
  Vec2 screenOf(engine::Vec3 world) const { return rt_.camera().worldToScreen(world); }
  void down(Vec2 at) {
    finger_ = at;
    rt_.pushPointer({engine::PointerPhase::Down, at});
    rt_.step();
  }
  void up() {
    rt_.pushPointer({engine::PointerPhase::Up, finger_});
    rt_.step();
  }
  void moveTo(Vec2 to) {
    const Vec2 d = to - finger_;
    const int steps =
        std::max(1, static_cast<int>(std::ceil(std::hypot(d.x, d.y) / kPixelsPerFrame)));
    const Vec2 from = finger_;
    for (int i = 1; i <= steps; ++i) {
      finger_ = from + d * (static_cast<float>(i) / static_cast<float>(steps));
      rt_.pushPointer({engine::PointerPhase::Move, finger_});
      rt_.step();
    }
  }

  engine::Runtime& rt_;
  Vec2 finger_;
};

bool endingShows(engine::Runtime& rt) {
  const engine::GameObject* again = rt.findObject("againbtn");
  return again && again->activeInHierarchy();
}

// Plays from `scene` until the ending shows, following each hint; the scenes she went through.
std::vector<int> followToTheEnding(ContentRun& run, int scene) {
  run.load(scene);
  engine::Runtime& rt = run.rt();
  HintFollower child(rt);
  std::vector<int> scenes{rt.sceneIndex()};
  // The longest wait: a step's ending (the lips' gloss fades over 5 s), then the pause.
  constexpr double kLongestWait = makeover::HintCoach::kIdleSeconds + 12;
  for (int turn = 0; turn < kMostTurns; ++turn) {
    const makeover::Hint* hint = child.waitForHint(kLongestWait);
    if (endingShows(rt)) break;
    if (!hint) {
      ADD_FAILURE() << "no hint in scene " << rt.sceneIndex() << " at " << rt.time() << " s";
      break;
    }
    child.follow(*hint);
    if (rt.sceneIndex() != scenes.back()) scenes.push_back(rt.sceneIndex());
  }
  EXPECT_TRUE(endingShows(rt)) << "in scene " << rt.sceneIndex() << " at " << rt.time() << " s";
  EXPECT_TRUE(run.errors().empty());
  return scenes;
}

TEST(HintFollower, PlaysFromTheSelectionScreenThroughTheSpaAndFoundationToModelOnesEnding) {
  makeover::GameState::instance().modelPicked = false;
  ContentRun run;
  EXPECT_EQ(followToTheEnding(run, makeover::scenes::kSelection),
            (std::vector<int>{makeover::scenes::kSelection, makeover::scenes::kFoundation,
                              makeover::scenes::modelScene(0)}));
}

class HintFollowerInModelScenes : public testing::TestWithParam<int> {};

TEST_P(HintFollowerInModelScenes, PlaysHerSceneToTheEnding) {
  makeover::GameState::instance().chosenModel = GetParam();
  ContentRun run;
  followToTheEnding(run, makeover::scenes::modelScene(GetParam()));
}

// Model one's scene is played from the selection screen above.
INSTANTIATE_TEST_SUITE_P(ModelsTwoToTen, HintFollowerInModelScenes, testing::Range(1, 10));

}  // namespace
