// The built scenes on every phone shape: what covers the view covers all of it, and the
// controls laid out along an edge keep to that edge.

#include <gtest/gtest.h>

#include <string>

#include "content/content_run.hpp"
#include "platform/runtime.hpp"
#include "platform/ui.hpp"

namespace {

using engine::Rect;
using engine::Screen;
using engine::Vec2;
using testing_support::ContentRun;

const Screen kShapes[] = {{1080, 1920}, {1170, 2532}, {1080, 2400}};
constexpr int kScenes = 13;  // the launch, the selection and spa, the foundation, ten models
const float kHalfWidth = engine::Canvas::kReferenceWidth / 2;
const float kHalfHeight = engine::Canvas::kReferenceHeight / 2;

std::string shapeName(const Screen& s) {
  return std::to_string(s.width) + "x" + std::to_string(s.height);
}

Rect viewOf(engine::Runtime& rt) {
  const Vec2 v = rt.camera().visibleCanvas();
  return {{-v.x / 2, -v.y / 2}, {v.x / 2, v.y / 2}};
}

// The first object of that name, shown or not.
engine::GameObject* named(engine::Runtime& rt, const std::string& name) {
  for (engine::GameObject* o : rt.objects(true)) {
    if (o->name() == name) return o;
  }
  return nullptr;
}

bool covers(const Rect& r, const Rect& view) {
  constexpr float kSlack = 0.5f;  // canvas pixels
  return r.min.x <= view.min.x + kSlack && r.min.y <= view.min.y + kSlack &&
         r.max.x >= view.max.x - kSlack && r.max.y >= view.max.y - kSlack;
}

// Every picture laid out over the whole 1080 x 1920 reference (a backdrop, a veil, an overlay)
// covers the whole view, on every shape and in every scene, shown yet or not.
TEST(ScenesOnEveryShape, WhatCoversTheReferenceCoversTheWholeView) {
  for (int scene = 0; scene < kScenes; ++scene) {
    for (const Screen& shape : kShapes) {
      SCOPED_TRACE("scene " + std::to_string(scene) + " at " + shapeName(shape));
      ContentRun run;
      run.rt().setScreen(shape);
      run.load(scene);
      const Rect reference{{-kHalfWidth, -kHalfHeight}, {kHalfWidth, kHalfHeight}};
      int overlays = 0;
      for (engine::GameObject* o : run.rt().objects(true)) {
        const auto* image = o->get<engine::UiImage>();
        if (!image || !engine::canvasOf(*o)) continue;
        // As the reference lays it out: its size as authored, at its place on the reference.
        const Vec2 at = o->worldPosition().xy();
        const Vec2 half = image->size * 0.5f;
        if (!covers({at - half, at + half}, reference)) continue;
        ++overlays;
        EXPECT_TRUE(covers(image->canvasRect(), viewOf(run.rt()))) << o->name();
      }
      if (scene <= 2) {
        EXPECT_GT(overlays, 0) << "the loading pictures and veils are found";
      }
    }
  }
}

// The photo frame of the ending runs round the whole view: its pieces reach every edge and,
// together, the whole length of each.
TEST(ScenesOnEveryShape, ThePhotoFrameRunsRoundTheWholeView) {
  for (const Screen& shape : kShapes) {
    SCOPED_TRACE(shapeName(shape));
    ContentRun run;
    run.rt().setScreen(shape);
    run.load(3);
    const Rect view = viewOf(run.rt());
    engine::GameObject* frame = named(run.rt(), "photoframe");
    ASSERT_NE(frame, nullptr);
    Rect reach{{view.max.x, view.max.y}, {view.min.x, view.min.y}};
    float leftSpan = 0, topSpan = 0;
    for (engine::GameObject* piece : frame->children()) {
      const Rect r = piece->get<engine::UiImage>()->canvasRect();
      reach.min = {std::min(reach.min.x, r.min.x), std::min(reach.min.y, r.min.y)};
      reach.max = {std::max(reach.max.x, r.max.x), std::max(reach.max.y, r.max.y)};
      if (r.min.x <= view.min.x + 0.5f) leftSpan += r.height();
      if (r.max.y >= view.max.y - 0.5f) topSpan += r.width();
    }
    EXPECT_TRUE(covers(reach, view));
    EXPECT_GE(leftSpan, view.height() - 1) << "the left side has no gap";
    EXPECT_GE(topSpan, view.width() - 1) << "the top has no gap";
  }
}

// A control kept to an edge lies as far from it on every shape as on the 9:16 screen.
TEST(ScenesOnEveryShape, ControlsAlongTheEdgesKeepToThem) {
  struct Control {
    int scene;
    const char* name;
    Vec2 edge;  // the edges it keeps to: -1 left or bottom, 1 right or top, 0 neither
  };
  const Control controls[] = {
      {0, "grownupsbtn", {-1, -1}}, {1, "backbtn", {-1, 1}},    {1, "soundbtn", {1, 1}},
      {1, "Panel1", {0, -1}},       {2, "backbtn", {-1, 1}},    {3, "nextbtn", {0, -1}},
      {3, "donebtn", {0, -1}},      {3, "endbuttons", {0, -1}}, {12, "hairbtn", {0, -1}},
  };
  for (const Control& c : controls) {
    SCOPED_TRACE(std::string(c.name) + " in scene " + std::to_string(c.scene));
    Vec2 onReference{};
    for (const Screen& shape : kShapes) {
      ContentRun run;
      run.rt().setScreen(shape);
      run.load(c.scene);
      engine::GameObject* o = named(run.rt(), c.name);
      ASSERT_NE(o, nullptr);
      const Rect view = viewOf(run.rt());
      const Vec2 at = o->worldPosition().xy();
      // Its distance from each edge it keeps to.
      const Vec2 fromEdge{c.edge.x < 0 ? at.x - view.min.x : view.max.x - at.x,
                          c.edge.y < 0 ? at.y - view.min.y : view.max.y - at.y};
      if (&shape == &kShapes[0]) {
        onReference = fromEdge;
        continue;
      }
      SCOPED_TRACE(shapeName(shape));
      if (c.edge.x != 0) {
        EXPECT_NEAR(fromEdge.x, onReference.x, 0.5f);
      }
      if (c.edge.y != 0) {
        EXPECT_NEAR(fromEdge.y, onReference.y, 0.5f);
      }
    }
  }
}

}  // namespace
