#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/runtime.hpp"
#include "platform/tweens.hpp"
#include "platform/ui.hpp"
#include "support/engine_fixture.hpp"
#include "support/temporary_folder.hpp"

namespace {

using engine::GameObject;
using engine::Runtime;
using engine::Screen;
using engine::Vec2;

struct Shape {
  Screen screen;
  Vec2 worldHalf;  // what the camera shows of the world, half of it
  Vec2 canvas;     // what the screen shows of the canvas
};

// The 9:16 phone, two tall phones, a small window, a tablet and a landscape window.
const Shape kShapes[] = {
    {{1080, 1920}, {2.8125f, 5}, {1080, 1920}},
    {{1170, 2532}, {2.8125f, 6.0865f}, {1080, 2337.2307f}},
    {{1080, 2400}, {2.8125f, 6.25f}, {1080, 2400}},
    {{540, 960}, {2.8125f, 5}, {1080, 1920}},
    {{1536, 2048}, {3.75f, 5}, {1440, 1920}},
    {{1920, 1080}, {8.8889f, 5}, {3413.3333f, 1920}},
};

TEST(ScreenShapes, TheCameraShowsTheWholeFrameOnEveryShape) {
  for (const Shape& s : kShapes) {
    SCOPED_TRACE(std::to_string(s.screen.width) + "x" + std::to_string(s.screen.height));
    const engine::Camera camera(s.screen);
    const Vec2 half = camera.halfSize();
    EXPECT_NEAR(half.x, s.worldHalf.x, 1e-3);
    EXPECT_NEAR(half.y, s.worldHalf.y, 1e-3);
    // The corners of the screen are the corners of what it shows, and the way back is exact.
    const engine::Vec3 corner = camera.screenToWorld({0, 0, 0});
    EXPECT_NEAR(corner.x, -half.x, 1e-3);
    EXPECT_NEAR(corner.y, half.y, 1e-3);
    const Vec2 back = camera.worldToScreen({1.25f, -3.5f, 0});
    const engine::Vec3 there = camera.screenToWorld({back.x, back.y, 0});
    EXPECT_NEAR(there.x, 1.25f, 1e-4);
    EXPECT_NEAR(there.y, -3.5f, 1e-4);

    const Vec2 canvas = camera.visibleCanvas();
    EXPECT_NEAR(canvas.x, s.canvas.x, 1e-2);
    EXPECT_NEAR(canvas.y, s.canvas.y, 1e-2);
    const Vec2 topLeft = camera.screenToCanvas({0, 0});
    EXPECT_NEAR(topLeft.x, -canvas.x / 2, 1e-2);
    EXPECT_NEAR(topLeft.y, canvas.y / 2, 1e-2);
  }
}

struct Presses : engine::Behaviour {
  int count = 0;
  void press() { ++count; }
};

// A canvas with a full-view veil, a cog kept to the lower left corner and a bar kept to the
// bottom, as a scene file lays them out on the reference.
class Anchors : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.registry.add<Presses>("Presses").method("press", &Presses::press);
    engine.start();
    const nlohmann::json scene = {
        {"objects",
         {{{"id", 1},
           {"name", "canvas"},
           {"canvas", nlohmann::json::object()},
           {"children",
            {{{"id", 2},
              {"name", "veil"},
              {"image", {{"size", {1152, 1920}}, {"coversView", true}}}},
             {{"id", 3},
              {"name", "cog"},
              {"position", {-420, -830}},
              {"anchor", {-1, -1}},
              {"image", {{"size", {150, 150}}}},
              {"button",
               {{"onClick", {{{"target", 3}, {"component", "Presses"}, {"method", "press"}}}}}},
              {"behaviours", {{{"class", "Presses"}}}}},
             {{"id", 4},
              {"name", "bar"},
              {"position", {0, -810}},
              {"anchor", {0, -1}},
              {"image",
               {{"size", {1080, 60}}, {"growsWithView", {1, 0}}, {"raycastTarget", false}}},
              {"children", {{{"id", 5}, {"name", "step"}, {"position", {310, 0}}}}}}}}}}}};
    std::ofstream(folder.path() / "0.json") << scene.dump();
    rt().setSceneDirectory(folder.path());
    std::string error;
    ASSERT_TRUE(rt().loadSceneNow(0, &error)) << error;
  }
  Runtime& rt() { return *engine.runtime; }
  GameObject& object(const char* name) { return *rt().findObject(name); }
  // How far the object's centre lies from the view's left and bottom edges, in canvas pixels.
  Vec2 fromLowerLeft(const char* name) {
    const Vec2 at = object(name).worldPosition().xy();
    const Vec2 canvas = rt().camera().visibleCanvas();
    return {at.x + canvas.x / 2, at.y + canvas.y / 2};
  }

  testing_support::TemporaryFolder folder{"screen-shapes"};
  testing_support::Engine engine;
};

TEST_F(Anchors, KeepToTheirEdgesAndPanelsCoverTheViewOnEveryShape) {
  for (const Shape& s : kShapes) {
    SCOPED_TRACE(std::to_string(s.screen.width) + "x" + std::to_string(s.screen.height));
    rt().setScreen(s.screen);
    const Vec2 cog = fromLowerLeft("cog");
    EXPECT_NEAR(cog.x, 120, 1e-2);
    EXPECT_NEAR(cog.y, 130, 1e-2);
    EXPECT_NEAR(fromLowerLeft("bar").y, 150, 1e-2);
    EXPECT_NEAR(object("bar").worldPosition().x, 0, 1e-3);
    EXPECT_NEAR(fromLowerLeft("step").y, 150, 1e-2);  // children come along
    EXPECT_EQ(object("cog").localPosition(), (engine::Vec3{-420, -830, 0}));

    const engine::Rect veil = object("veil").get<engine::UiImage>()->canvasRect();
    EXPECT_LE(veil.min.x, -s.canvas.x / 2 + 1e-2);
    EXPECT_LE(veil.min.y, -s.canvas.y / 2 + 1e-2);
    EXPECT_GE(veil.max.x, s.canvas.x / 2 - 1e-2);
    EXPECT_GE(veil.max.y, s.canvas.y / 2 - 1e-2);
    // It grows evenly: the picture keeps its shape.
    EXPECT_NEAR(veil.width() / veil.height(), 1152.0f / 1920, 1e-4);
    // The bar runs from edge to edge, as high as laid out.
    const engine::Rect bar = object("bar").get<engine::UiImage>()->canvasRect();
    EXPECT_NEAR(bar.width(), s.canvas.x, 1e-2);
    EXPECT_NEAR(bar.height(), 60, 1e-3);
  }
}

TEST_F(Anchors, PressesFindTheControlWhereTheScreenShowsIt) {
  rt().setScreen({1170, 2532});
  rt().step();
  const Vec2 at = rt().camera().canvasToScreen(object("cog").worldPosition().xy());
  EXPECT_GT(at.y, 2532 - 200);  // near the bottom edge, not where the reference put it
  rt().pushPointer({engine::PointerPhase::Down, at});
  rt().step();
  rt().pushPointer({engine::PointerPhase::Up, at});
  rt().step();
  EXPECT_EQ(object("cog").getAll<Presses>().front()->count, 1);
}

TEST_F(Anchors, TweensCopiesAndWorldPlacesKeepTheShift) {
  rt().setScreen({1080, 2400});  // 240 canvas pixels more above and below
  GameObject& bar = object("bar");
  rt().tweens().moveLocal(bar, {0, -700, 0}, 0.5);
  rt().advanceSeconds(0.5);
  EXPECT_NEAR(bar.worldPosition().y, -940, 1e-2);

  bar.setWorldPosition({0, -1000, 0});
  EXPECT_NEAR(bar.localPosition().y, -760, 1e-2);

  GameObject& copy = rt().instantiate(bar, {0, -1000, 0});
  copy.setParent(&object("canvas"), false);
  EXPECT_EQ(copy.anchor(), (Vec2{0, -1}));

  rt().setScreen({1080, 1920});
  EXPECT_NEAR(bar.worldPosition().y, -760, 1e-2);
  EXPECT_NEAR(object("step").worldPosition().y, -760, 1e-2);
}

}  // namespace
