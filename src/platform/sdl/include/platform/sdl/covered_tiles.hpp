#pragma once
#include "platform/sdl/backend_only.hpp"
// Which squares of a target the mask stamps touch: a grid of small tiles, each marked when a
// stamp's pixels reach into it. An Inside layer is zero on every tile left unmarked, so it is
// laid over the marked tiles only, as a few rectangles.

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine::sdl {

class CoveredTiles {
 public:
  static constexpr int kTile = 16;  // pixels on a side

  // An empty grid over a target of this size.
  void reset(int width, int height);
  void mark(const SDL_Rect& pixels);

  // The marked part of `area`, as rectangles that do not overlap (tiles next to each other in
  // a row joined, and rows alike joined), clipped to `area`.
  std::vector<SDL_Rect> within(const SDL_Rect& area) const;

 private:
  int width_ = 0, height_ = 0;  // of the target
  int columns_ = 0, rows_ = 0;
  std::vector<std::uint8_t> marked_;  // by row, then column
};

}  // namespace engine::sdl
