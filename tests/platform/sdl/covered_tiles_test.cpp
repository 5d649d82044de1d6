// The rectangles an Inside layer is laid over: exactly the marked tiles within the area, each
// pixel once (a pixel laid over twice would show the layer twice as strong).

#include "platform/sdl/covered_tiles.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/services/random.hpp"

namespace {

using engine::sdl::CoveredTiles;

constexpr int kWidth = 101;  // not a whole number of tiles
constexpr int kHeight = 75;

// How often each pixel of the target is laid over.
std::vector<int> layings(const std::vector<SDL_Rect>& rects) {
  std::vector<int> count(std::size_t{kWidth} * kHeight, 0);
  for (const SDL_Rect& r : rects) {
    for (int y = r.y; y < r.y + r.h; ++y) {
      for (int x = r.x; x < r.x + r.w; ++x) {
        if (x >= 0 && y >= 0 && x < kWidth && y < kHeight) ++count[y * kWidth + x];
      }
    }
  }
  return count;
}

TEST(CoveredTiles, LayOverEachMarkedPixelOfTheAreaOnceAndNothingElse) {
  engine::Random random(3);
  const SDL_Rect areas[] = {{0, 0, kWidth, kHeight}, {5, 7, 60, 50}, {33, 0, 68, 75}, {0, 0, 0, 0}};
  for (int trial = 0; trial < 40; ++trial) {
    CoveredTiles tiles;
    tiles.reset(kWidth, kHeight);
    std::vector<SDL_Rect> marks;
    const int count = random.range(0, 6);
    for (int i = 0; i < count; ++i) {
      // Some reach past the target's edges.
      const SDL_Rect mark{random.range(-20, kWidth), random.range(-20, kHeight),
                          random.range(1, 40), random.range(1, 40)};
      tiles.mark(mark);
      marks.push_back(mark);
    }
    // Every pixel of a tile a mark reaches counts as marked.
    std::vector<SDL_Rect> markedTiles;
    for (const SDL_Rect& m : marks) {
      const int x0 = std::max(0, m.x) / CoveredTiles::kTile * CoveredTiles::kTile;
      const int y0 = std::max(0, m.y) / CoveredTiles::kTile * CoveredTiles::kTile;
      const int x1 = std::min(kWidth, m.x + m.w), y1 = std::min(kHeight, m.y + m.h);
      if (x1 <= 0 || y1 <= 0) continue;
      const int right = (x1 - 1) / CoveredTiles::kTile * CoveredTiles::kTile + CoveredTiles::kTile;
      const int bottom = (y1 - 1) / CoveredTiles::kTile * CoveredTiles::kTile + CoveredTiles::kTile;
      markedTiles.push_back({x0, y0, right - x0, bottom - y0});
    }
    const std::vector<int> marked = layings(markedTiles);
    for (const SDL_Rect& area : areas) {
      const std::vector<int> laid = layings(tiles.within(area));
      for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
          const bool inArea =
              x >= area.x && y >= area.y && x < area.x + area.w && y < area.y + area.h;
          const int expected = inArea && marked[y * kWidth + x] > 0 ? 1 : 0;
          ASSERT_EQ(laid[y * kWidth + x], expected)
              << "trial " << trial << ", area " << area.x << "," << area.y << " " << area.w << "x"
              << area.h << ", pixel " << x << "," << y;
        }
      }
    }
  }
}

}  // namespace
