// Frames drawn through the headless GPU renderer and read back pixel by pixel.

#include <gtest/gtest.h>

#include <cstdlib>

#include "fixture_scenes.hpp"
#include "platform/camera.hpp"
#include "platform/sdl/offscreen_renderer.hpp"

namespace {

using engine::sdl::Pixels;
using engine::sdl::Rgba;

constexpr int kMaskedWidth = 180;  // 9:16, 32 pixels per world unit
constexpr int kMaskedHeight = 320;

constexpr Rgba kBlack{0, 0, 0, 255};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
constexpr Rgba kYellow{255, 255, 0, 255};
constexpr Rgba kCyan{0, 255, 255, 255};

class Frames : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    renderer = engine::sdl::OffscreenRenderer::open(game.log, error);
    ASSERT_TRUE(renderer) << error;
  }

  Pixels draw(int scene) {
    engine::Runtime& rt = game.loadScene(scene);
    std::string error;
    auto pixels = renderer->capture(rt, sdl_testing::kFixtures, kMaskedWidth, kMaskedHeight, error);
    EXPECT_TRUE(pixels) << error;
    return pixels.value_or(Pixels{});
  }
  static Rgba atWorld(const Pixels& p, float x, float y) {
    const engine::Screen screen{p.width, p.height};
    const engine::Vec2 s = engine::Camera(screen).worldToScreen({x, y, 0});
    return p.at(static_cast<int>(s.x), static_cast<int>(s.y));
  }
  static Rgba atCanvas(const Pixels& p, float x, float y) {
    const engine::Screen screen{p.width, p.height};
    const engine::Vec2 s = engine::Camera(screen).canvasToScreen({x, y});
    return p.at(static_cast<int>(s.x), static_cast<int>(s.y));
  }

  sdl_testing::FixtureGame game;
  std::unique_ptr<engine::sdl::OffscreenRenderer> renderer;
};

struct Point {
  float x, y;
};

// The layer of these two is 5 x 8 units (turned a quarter), over a blue screen.
TEST_F(Frames, AnInsideLayerShowsOnlyUnderItsStamps) {
  const Pixels p = draw(1);
  for (Point stamp : {Point{-1.5f, 2}, Point{0, 0}, Point{1.5f, -2}}) {
    EXPECT_EQ(atWorld(p, stamp.x, stamp.y), kRed) << stamp.x << ", " << stamp.y;
    // Just off the dab's opaque core the layer is there, but no longer whole.
    EXPECT_EQ(atWorld(p, stamp.x + 0.15f, stamp.y), kRed);
  }
  for (Point bare : {Point{-2, -3}, Point{1.5f, 3.5f}, Point{-1.5f, 0}, Point{0, -3.5f}}) {
    EXPECT_EQ(atWorld(p, bare.x, bare.y), kBlue) << bare.x << ", " << bare.y;
  }
}

// The coverage is kept between frames: each change of the stamps must show in the next one.
TEST_F(Frames, StampsThatGoMoveOrComeShowInTheNextFrame) {
  engine::Runtime& rt = game.loadScene(1);
  auto frame = [&] {
    std::string error;
    auto pixels = renderer->capture(rt, sdl_testing::kFixtures, kMaskedWidth, kMaskedHeight, error);
    EXPECT_TRUE(pixels) << error;
    return pixels.value_or(Pixels{});
  };
  frame();
  frame();  // the kept layer, drawn once more as it is
  const std::vector<engine::GameObject*> stamps = rt.findObject("stamps")->children();
  // A new stamp: the layer is made again only where it fell.
  engine::GameObject& added = rt.instantiate(*stamps[2], {1.5f, 3.5f, 0});
  const Pixels grown = frame();
  EXPECT_EQ(atWorld(grown, 1.5f, 3.5f), kRed);
  EXPECT_EQ(atWorld(grown, 1.5f, -2), kRed);
  EXPECT_EQ(atWorld(grown, -1.5f, 2), kRed);
  EXPECT_EQ(atWorld(grown, -1.5f, 0), kBlue);
  rt.destroyImmediate(*stamps[0]);             // was at (-1.5, 2)
  stamps[1]->setLocalPosition({-1.5f, 0, 0});  // was at (0, 0)
  const Pixels p = frame();
  EXPECT_EQ(atWorld(p, -1.5f, 2), kBlue);
  EXPECT_EQ(atWorld(p, 0, 0), kBlue);
  EXPECT_EQ(atWorld(p, -1.5f, 0), kRed);
  EXPECT_EQ(atWorld(p, 1.5f, -2), kRed);
  EXPECT_EQ(atWorld(p, 1.5f, 3.5f), kRed);
  rt.destroyImmediate(added);
  EXPECT_EQ(atWorld(frame(), 1.5f, 3.5f), kBlue);
}

TEST_F(Frames, AnOutsideLayerShowsEverywhereButUnderItsStamps) {
  const Pixels p = draw(2);
  for (Point stamp : {Point{-1.5f, 2}, Point{0, 0}, Point{1.5f, -2}}) {
    EXPECT_EQ(atWorld(p, stamp.x, stamp.y), kBlue) << stamp.x << ", " << stamp.y;
  }
  for (Point bare : {Point{-2, -3}, Point{1.5f, 3.5f}, Point{-1.5f, 0}, Point{0, -3.5f}}) {
    EXPECT_EQ(atWorld(p, bare.x, bare.y), kRed) << bare.x << ", " << bare.y;
  }
  EXPECT_EQ(atWorld(p, 0, 4.5f), kBlue);  // beyond the layer
}

// Stamps wholly off the target leave an Outside layer whole and an Inside one bare, and the
// first to come on shows at once.
TEST_F(Frames, StampsOffTheTargetMaskNothingUntilOneComesOn) {
  for (int scene : {1, 2}) {
    engine::Runtime& rt = game.loadScene(scene);
    auto frame = [&] {
      std::string error;
      auto pixels =
          renderer->capture(rt, sdl_testing::kFixtures, kMaskedWidth, kMaskedHeight, error);
      EXPECT_TRUE(pixels) << error;
      return pixels.value_or(Pixels{});
    };
    const std::vector<engine::GameObject*> stamps = rt.findObject("stamps")->children();
    for (engine::GameObject* stamp : stamps) stamp->setLocalPosition({100, 0, 0});
    const Rgba layer = scene == 1 ? kBlue : kRed;  // what the layer shows with no stamp
    const Rgba stamped = scene == 1 ? kRed : kBlue;
    const Pixels away = frame();
    for (Point p : {Point{-1.5f, 2}, Point{0, 0}, Point{1.5f, -2}}) {
      EXPECT_EQ(atWorld(away, p.x, p.y), layer) << "scene " << scene;
    }
    stamps[1]->setLocalPosition({0, 0, 0});
    const Pixels back = frame();
    EXPECT_EQ(atWorld(back, 0, 0), stamped) << "scene " << scene;
    EXPECT_EQ(atWorld(back, 1.5f, -2), layer) << "scene " << scene;
  }
}

TEST_F(Frames, AStampsSoftEdgeBlendsTheLayerIn) {
  // The dab is opaque to a quarter unit from its centre and fades out by half a unit.
  const Pixels inside = draw(1);
  const Rgba edge = atWorld(inside, 0.375f, 0);
  EXPECT_GT(edge.r, 60);
  EXPECT_LT(edge.r, 200);
  EXPECT_NEAR(edge.r + edge.b, 255, 3);  // red over blue, in proportion
  const Pixels outside = draw(2);
  const Rgba reverse = atWorld(outside, 0.375f, 0);
  EXPECT_NEAR(reverse.r, 255 - edge.r, 3);
}

TEST_F(Frames, FillAmountsShowTheirPartOfTheImage) {
  const Pixels p = draw(3);
  // Each image fills a quarter of the canvas; the points are relative to its centre.
  struct Case {
    const char* what;
    Point centre;
    Rgba colour;
    std::vector<Point> shown, hidden;
  };
  const Case cases[] = {
      {"horizontal 0.5",
       {-270, 480},
       kRed,
       {{-200, 0}, {-20, 400}, {-20, -400}},
       {{20, 0}, {200, 400}}},
      {"radial 0.25",
       {270, 480},
       kGreen,
       {{100, 100}, {20, 400}},
       {{-100, 100}, {100, -100}, {-100, -100}}},
      {"radial 0.5", {-270, -480}, kBlue, {{100, 100}, {100, -100}}, {{-100, 100}, {-100, -100}}},
      {"radial 0.75", {270, -480}, kYellow, {{100, 100}, {100, -100}, {-100, -100}}, {{-100, 100}}},
  };
  for (const Case& c : cases) {
    for (Point s : c.shown) {
      EXPECT_EQ(atCanvas(p, c.centre.x + s.x, c.centre.y + s.y), c.colour)
          << c.what << " at " << s.x << ", " << s.y;
    }
    for (Point h : c.hidden) {
      EXPECT_EQ(atCanvas(p, c.centre.x + h.x, c.centre.y + h.y), kBlack)
          << c.what << " at " << h.x << ", " << h.y;
    }
  }
}

TEST_F(Frames, SortingOrderDecidesWhatIsOnTopMaskedLayersAndCanvasesIncluded) {
  const Pixels p = draw(4);
  // Red (order 5) comes first in the scene yet lies over green (order 3).
  EXPECT_EQ(atWorld(p, 0, 0), kRed);
  EXPECT_EQ(atWorld(p, -1.2f, 1.2f), kRed);
  // The cyan Inside layer (order 4) shows under its stamp over green, but under red.
  EXPECT_EQ(atWorld(p, 1.2f, -1.2f), kCyan);
  EXPECT_EQ(atWorld(p, 1.2f, 1.2f), kCyan);     // over the background
  EXPECT_EQ(atWorld(p, -0.4f, -1.4f), kGreen);  // green beyond the stamp
  EXPECT_EQ(atWorld(p, -2, 2.5f), kBlue);
  // Equal orders: the later object in the scene is on top.
  EXPECT_EQ(atWorld(p, -1.25f, -3), kYellow);
  // Canvases: the higher order on top, though first in the scene; then scene order.
  EXPECT_EQ(atCanvas(p, -270, 850), kRed);
  EXPECT_EQ(atCanvas(p, -200, 850), kYellow);
  EXPECT_EQ(atCanvas(p, -150, 850), kYellow);
}

}  // namespace
