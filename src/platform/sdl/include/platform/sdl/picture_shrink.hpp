#pragma once
#include "platform/sdl/backend_only.hpp"
// Smaller copies of decoded pictures, for textures that need fewer pixels than their file has
// (see shown_scales.hpp): halved by averaging each 2 x 2 block while the size asked for is half
// or less, then scaled the rest of the way bilinearly. Works on premultiplied RGBA, where
// averaging is exact.

#include <SDL.h>

namespace engine::sdl {

struct KeptSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const KeptSize&, const KeptSize&) = default;
};

// Below this fraction a picture is kept smaller; from it up, whole (a small saving is not worth
// the resampling).
inline constexpr float kShrinkBelow = 0.75f;

// The size a picture of `width` x `height` is kept at when `scale` of its width and height can
// ever show: whole from kShrinkBelow up, else scaled by `scale`, rounded up, at least 1 x 1.
KeptSize keptSize(int width, int height, float scale);

// A picture of `width` x `height` scaled down, keeping its shape, to fit in `largest` (0 x 0:
// whole, as are pictures that fit already).
KeptSize fitted(int width, int height, KeptSize largest);

// A copy of an RGBA32 surface at `size`, or nullptr with SDL's error; the original stays the
// caller's.
SDL_Surface* shrunkCopy(SDL_Surface* rgba, KeptSize size);

}  // namespace engine::sdl
