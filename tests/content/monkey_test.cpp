// A monkey over every built scene: random presses, drags and releases, drags of the tools onto
// areas, random waits and reloads, from a fixed seed and in a fixed number of events. Run under
// the sanitizers, it shows the game takes any hand without a fault; and a model's scene loaded
// a hundred times leaves no object behind.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "content/child_hand.hpp"
#include "content/content_run.hpp"
#include "flow/scene_plan.hpp"
#include "platform/behaviour.hpp"
#include "platform/collider.hpp"
#include "platform/ui.hpp"

namespace {

using testing_support::ContentRun;

// The build indices of every scene the build made.
std::vector<int> builtScenes() {
  std::vector<int> out;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::string(MAKEOVER_TEST_BUILT_CONTENT) + "/scenes")) {
    const std::string stem = entry.path().stem().string();
    if (entry.path().extension() == ".json" && !stem.empty() &&
        std::all_of(stem.begin(), stem.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      out.push_back(std::stoi(stem));
    }
  }
  std::sort(out.begin(), out.end());
  return out;
}

class Monkey {
 public:
  Monkey(engine::Runtime& rt, std::uint32_t seed) : rt_(rt), random_(seed) {}

  // One event: a wild pointer, a tool dragged onto an area, a button pressed, a wait, or a
  // reload of one of `scenes`.
  void act(const std::vector<int>& scenes) {
    const std::uint32_t roll = below(100);
    if (roll < 40) {
      wildPointer();
    } else if (roll < 70) {
      dragAToolOntoAnArea();
    } else if (roll < 80) {
      pressAButton();
    } else if (roll < 97) {
      rt_.advanceFrames(1 + static_cast<int>(below(30)));
    } else {
      rt_.loadScene(scenes[below(static_cast<std::uint32_t>(scenes.size()))]);
      rt_.step();
    }
  }

 private:
  std::uint32_t below(std::uint32_t n) { return static_cast<std::uint32_t>(random_() % n); }
  engine::Vec2 anywhere() {
    // A little beyond the screen's edges too.
    return {static_cast<float>(below(static_cast<std::uint32_t>(rt_.screen().width) + 200)) - 100,
            static_cast<float>(below(static_cast<std::uint32_t>(rt_.screen().height) + 200)) - 100};
  }
  template <class Pick>
  engine::GameObject* any(Pick pick) {
    std::vector<engine::GameObject*> found;
    for (engine::GameObject* o : rt_.objects()) {
      if (pick(*o)) found.push_back(o);
    }
    return found.empty() ? nullptr : found[below(static_cast<std::uint32_t>(found.size()))];
  }

  void wildPointer() {
    static constexpr engine::PointerPhase kPhases[] = {
        engine::PointerPhase::Down, engine::PointerPhase::Move, engine::PointerPhase::Up};
    rt_.pushPointer({kPhases[below(3)], anywhere()});
    if (below(2) == 0) rt_.step();
  }

  void dragAToolOntoAnArea() {
    engine::GameObject* tool = any([](const engine::GameObject& o) {
      for (const engine::Behaviour* b : o.getAll<engine::Behaviour>()) {
        if (b->handlesPointer()) return true;
      }
      return false;
    });
    engine::GameObject* area = any([](const engine::GameObject& o) {
      return o.get<engine::CircleCollider>() || o.get<engine::BoxCollider>();
    });
    if (!tool || !area) return wildPointer();
    engine::Vec2 finger = rt_.camera().worldToScreen(tool->worldPosition());
    const engine::Vec2 target = rt_.camera().worldToScreen(area->worldPosition());
    rt_.pushPointer({engine::PointerPhase::Down, finger});
    rt_.step();
    const int steps = 2 + static_cast<int>(below(10));
    for (int i = 1; i <= steps; ++i) {
      finger = finger + (target - finger) * (1.0f / static_cast<float>(steps - i + 1));
      rt_.pushPointer({engine::PointerPhase::Move, finger});
      rt_.step();
    }
    rt_.pushPointer({engine::PointerPhase::Up, finger});
    rt_.step();
  }

  void pressAButton() {
    engine::GameObject* button =
        any([](const engine::GameObject& o) { return o.get<engine::Button>() != nullptr; });
    if (!button) return wildPointer();
    testing_support::ChildHand(rt_).tap(*button);
  }

  engine::Runtime& rt_;
  std::mt19937 random_;  // the same numbers on every standard library
};

TEST(Monkey, EveryBuiltSceneTakesRandomAndToolAimedHandsWithoutAFault) {
  const std::vector<int> scenes = builtScenes();
  ASSERT_FALSE(scenes.empty());
  ContentRun run;
  Monkey monkey(run.rt(), 20261224);
  for (int scene : scenes) {
    SCOPED_TRACE(scene);
    run.load(scene);
    for (int event = 0; event < 150; ++event) monkey.act(scenes);
  }
  run.rt().advanceFrames(60);
}

TEST(Monkey, AHundredLoadsOfAModelSceneLeaveTheObjectCountWhereItWas) {
  const int model = makeover::scenes::modelScene(0);
  ContentRun run;
  Monkey monkey(run.rt(), 7);
  run.load(model);
  run.rt().step();
  const std::size_t baseline = run.rt().objects(true).size();
  for (int load = 0; load < 100; ++load) {
    run.load(model);
    for (int event = 0; event < 5; ++event) monkey.act({model});
  }
  run.load(model);
  run.rt().step();
  EXPECT_EQ(run.rt().objects(true).size(), baseline);
}

}  // namespace
