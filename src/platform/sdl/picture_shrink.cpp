/*
 * Works out how small a picture may be kept and makes the smaller RGBA copy. One rounding rule
 * turns a scale, given or derived from a largest size, into whole pixels. The copy is made by
 * averaged halvings, then one linear stretch for what remains. The source surface is left intact,
 * and the caller owns the result.
 */
#include "platform/sdl/picture_shrink.hpp"
#include "platform/sdl/surface_rows.hpp"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

namespace {

SDL_Surface* rgbaSurface(int width, int height) {
  return SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
}

// Each pixel the rounded average of a 2 x 2 block (of what lies inside at an odd edge).
SDL_Surface* halved(const SDL_Surface* from) {
  const int width = (from->w + 1) / 2, height = (from->h + 1) / 2;
  SDL_Surface* to = rgbaSurface(width, height);
  if (!to) return nullptr;
  for (int y = 0; y < height; ++y) {
    const int y0 = 2 * y, y1 = std::min(2 * y + 1, from->h - 1);
    const Uint8* row0 = rowOf(*from, y0);
    const Uint8* row1 = rowOf(*from, y1);
    Uint8* out = rowOf(*to, y);
    for (int x = 0; x < width; ++x) {
      // At an odd edge the last column counts twice: of 5 columns, output 2 reads column 4 for
      // both.
      const int x0 = 8 * x, x1 = 4 * std::min(2 * x + 1, from->w - 1);
      for (int c = 0; c < 4; ++c) {
        const unsigned sum = row0[x0 + c] + row0[x1 + c] + row1[x0 + c] + row1[x1 + c];
        out[4 * x + c] = static_cast<Uint8>((sum + 2) / 4);
      }
    }
  }
  return to;
}

int scaledSide(int side, float scale) {
  // The tolerance keeps an exact product from rounding up a whole pixel.
  return std::clamp(static_cast<int>(std::ceil(static_cast<float>(side) * scale - 1e-3f)), 1,
                    std::max(side, 1));
}

}  // namespace

KeptSize keptSize(int width, int height, float scale) {
  // Negated so that a NaN scale also keeps the full size.
  if (!(scale < kShrinkBelow)) return {width, height};
  return {scaledSide(width, scale), scaledSide(height, scale)};
}

KeptSize fitted(int width, int height, KeptSize largest) {
  if (largest.width <= 0 || largest.height <= 0) return {width, height};
  if (width <= largest.width && height <= largest.height) return {width, height};
  // The tighter side decides: 400 x 300 into 200 x 200 scales by 0.5, giving 200 x 150.
  const float scale = std::min(static_cast<float>(largest.width) / static_cast<float>(width),
                               static_cast<float>(largest.height) / static_cast<float>(height));
  return {scaledSide(width, scale), scaledSide(height, scale)};
}

SDL_Surface* shrunkCopy(SDL_Surface* rgba, KeptSize size) {
  SDL_Surface* current = rgba;
  auto replace = [&](SDL_Surface* next) {
    if (current != rgba) SDL_FreeSurface(current);
    current = next;
  };
  // Stops before either side would fall below the target: 1000 to 200 goes by 500 and 250. A 1 x 1
  // surface halves to itself, so the last test ends the loop.
  while (current && size.width <= (current->w + 1) / 2 && size.height <= (current->h + 1) / 2 &&
         (current->w > 1 || current->h > 1)) {
    replace(halved(current));
  }
  if (!current) return nullptr;
  if (current->w == size.width && current->h == size.height) {
    return current != rgba ? current : SDL_DuplicateSurface(rgba);
  }
  SDL_Surface* exact = rgbaSurface(size.width, size.height);
  if (exact && SDL_SoftStretchLinear(current, nullptr, exact, nullptr) != 0) {
    SDL_FreeSurface(exact);
    exact = nullptr;
  }
  // Frees the last halving too; after a failed stretch this leaves nullptr to return.
  replace(exact);
  return current;
}

}  // namespace engine::sdl
