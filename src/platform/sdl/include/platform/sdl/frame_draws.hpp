#pragma once
#include "platform/sdl/backend_only.hpp"
// What a frame draws, in drawing order, and where two frames differ. A frame is kept from one
// draw to the next; the next is drawn again only inside the rectangles where some draw came,
// went, moved or changed, so that the rest of the kept frame, whose draws are the same and in
// the same order, stays as it is.

#include <SDL.h>

#include <cstddef>
#include <vector>

#include "platform/math.hpp"
#include "platform/sdl/textured_quad.hpp"
#include "platform/sprite_renderer.hpp"

namespace engine::sdl {

struct Draw {
  static constexpr std::size_t kNoLayer = static_cast<std::size_t>(-1);

  // A picture (or plain colour without a texture) through a polygon of its quad...
  SDL_Texture* texture = nullptr;
  Quad quad{};
  std::vector<Vec2> polygon;
  Color color;
  // ...or the mask compositor's layer of this number, laid over its area.
  std::size_t layer = kNoLayer;
  SDL_Rect bounds{};    // the pixels it may touch
  SDL_Rect changed{};   // a layer's pixels that are new in this frame
  bool opaque = false;  // its whole quad lets nothing under it through

  // Whether it hides everything drawn before it within the rectangle.
  bool hides(const SDL_Rect& rect) const;

  // Draws the same pixels as `other` did, if the layer did not change.
  bool sameAs(const Draw& other) const;
};

// Where the frame of `now` differs from the one of `before` (each listed in drawing order), as a
// few rectangles of a width x height frame; the whole frame when that is most of it.
std::vector<SDL_Rect> differences(const std::vector<Draw>& before, const std::vector<Draw>& now,
                                  int width, int height);

}  // namespace engine::sdl
