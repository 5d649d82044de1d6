/*
 * Keeps one byte per tile of a target and turns the marked ones into rectangles. reset sizes the
 * grid and clears it, mark sets bytes, and within reads them back; before the first reset the
 * target is 0x0, so the other two do nothing. Right and bottom edges are exclusive throughout.
 */
#include "platform/sdl/covered_tiles.hpp"

#include <algorithm>

namespace engine::sdl {

void CoveredTiles::reset(int width, int height) {
  width_ = width;
  height_ = height;
  // Rounded up so that a partial tile at the edge counts: a width of 100 gives 115 / 16 = 7
  // columns.
  columns_ = (width + kTile - 1) / kTile;
  rows_ = (height + kTile - 1) / kTile;
  marked_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), 0);
}

void CoveredTiles::mark(const SDL_Rect& pixels) {
  const int x0 = std::max(0, pixels.x), y0 = std::max(0, pixels.y);
  const int x1 = std::min(width_, pixels.x + pixels.w), y1 = std::min(height_, pixels.y + pixels.h);
  if (x0 >= x1 || y0 >= y1) return;
  for (int row = y0 / kTile; row <= (y1 - 1) / kTile; ++row) {
    std::uint8_t* tiles = marked_.data() + static_cast<std::size_t>(row) * columns_;
    // The last tile is that of pixel x1 - 1: x = 10 with w = 22 ends at 32 and marks tiles 0 and
    // 1, not 2.
    std::fill(tiles + x0 / kTile, tiles + (x1 - 1) / kTile + 1, std::uint8_t{1});
  }
}

std::vector<SDL_Rect> CoveredTiles::within(const SDL_Rect& area) const {
  std::vector<SDL_Rect> out;
  const int x0 = std::max(0, area.x), y0 = std::max(0, area.y);
  const int x1 = std::min(width_, area.x + area.w), y1 = std::min(height_, area.y + area.h);
  if (x0 >= x1 || y0 >= y1) return out;
  // The spans of the row before, still open below: rows with the same spans make one rectangle.
  std::size_t open = 0;
  std::vector<SDL_Rect> spans;
  for (int row = y0 / kTile; row <= (y1 - 1) / kTile; ++row) {
    const int top = std::max(y0, row * kTile), bottom = std::min(y1, (row + 1) * kTile);
    const std::uint8_t* tiles = marked_.data() + static_cast<std::size_t>(row) * columns_;
    spans.clear();
    for (int column = x0 / kTile; column <= (x1 - 1) / kTile;) {
      if (!tiles[column]) {
        ++column;
        continue;
      }
      const int first = column;
      while (column <= (x1 - 1) / kTile && tiles[column]) ++column;
      // Here column is one past the run, so its left side is the run's right edge before clipping.
      const int left = std::max(x0, first * kTile), right = std::min(x1, column * kTile);
      spans.push_back({left, top, right - left, bottom - top});
    }
    // The open rectangles are the last ones in out, in the same left-to-right order as the spans.
    const bool same =
        spans.size() == open &&
        std::equal(spans.begin(), spans.end(), out.end() - static_cast<long>(open),
                   [](const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.w == b.w; });
    if (same && open > 0) {
      for (auto it = out.end() - static_cast<long>(open); it != out.end(); ++it) {
        // Tiles 1 and 2 marked in rows 0 and 1 give {16, 0, 32, 16}, then a height of 32.
        it->h = bottom - it->y;
      }
    } else {
      out.insert(out.end(), spans.begin(), spans.end());
      // A row without marks sets this to 0, so no rectangle stretches across a gap.
      open = spans.size();
    }
  }
  return out;
}

}  // namespace engine::sdl
