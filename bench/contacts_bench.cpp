// The contact step with two moving tool tips over 2,000 dot colliders, and the same with the
// whole face (and so every dot) moving, as during a zoom.

#include <benchmark/benchmark.h>

#include "platform/collider.hpp"
#include "platform/log.hpp"
#include "platform/runtime.hpp"
#include "platform/services/scripted_services.hpp"
#include "platform/settings.hpp"

namespace {

// Members are built in the order they are declared, so the log, services and registry must stand
// above the settings and runtime made from them.
struct Scene {
  engine::Log log;
  engine::Settings settings{log};
  engine::ScriptedServices services;
  engine::ClassRegistry registry;
  engine::Runtime runtime{registry, services.view(), settings, log};
  engine::GameObject* tips[2] = {};
  engine::GameObject* face = nullptr;

  Scene() {
    log.setEcho(false);
    runtime.registerScene(0, [this](engine::Runtime& r) {
      face = &r.createObject("face");
      for (int i = 0; i < 2000; ++i) {
        auto& dot = r.createObject("dot", face);
        // Fifty columns by forty rows: dot 1999 is column 49, row 39, at (2.4, 1.9). Neighbours
        // lie 0.1 apart with radius 0.04, so no two dots overlap.
        const int column = i % 50, row = i / 50;
        dot.setLocalPosition(
            {-2.5f + 0.1f * static_cast<float>(column), -2.0f + 0.1f * static_cast<float>(row), 0});
        dot.add<engine::CircleCollider>().radius = 0.04f;
      }
      for (auto*& tip : tips) {
        tip = &r.createObject("tip");
        tip->add<engine::CircleCollider>().radius = 0.05f;
      }
    });
    // Loading runs the function registered above, which fills face and tips. The first step is
    // taken here, outside the timed loop.
    runtime.loadSceneNow(0);
    runtime.step();
  }
};

void BM_ContactsTwoMovingTips(benchmark::State& state) {
  Scene scene;
  float t = 0;
  for (auto _ : state) {
    t += 0.05f;
    // The tips' paths stay within 2 units of the middle, over the grid of dots.
    scene.tips[0]->setLocalPosition({2.0f * std::sin(t), 2.0f * std::cos(t * 0.7f), 0});
    scene.tips[1]->setLocalPosition({-2.0f * std::sin(t * 1.3f), 1.5f * std::cos(t), 0});
    scene.runtime.step();
  }
}
BENCHMARK(BM_ContactsTwoMovingTips)->Unit(benchmark::kMicrosecond);

void BM_ContactsWholeFaceZooming(benchmark::State& state) {
  Scene scene;
  float s = 1;
  for (auto _ : state) {
    // Grows by 0.01 from 1 to just past 2, then restarts at 1, so the scale differs at every step.
    s = s > 2 ? 1 : s + 0.01f;
    scene.face->setLocalScale({s, s, s});
    scene.runtime.step();
  }
}
BENCHMARK(BM_ContactsWholeFaceZooming)->Unit(benchmark::kMicrosecond);

}  // namespace
