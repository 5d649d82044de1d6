#pragma once
#include "platform/sdl/backend_only.hpp"
// Pictures placed on a render target: the parallelogram a picture covers, the whole pixels a
// set of them covers, and drawing one with its texture and a premultiplied tint.

#include <SDL.h>

#include <vector>

#include "platform/math.hpp"

namespace engine::sdl {

// A parallelogram on the target: the unit square's point (u, v), v upwards, lies at
// origin + across * u + up * v.
struct Quad {
  Vec2 origin, across, up;
  Vec2 at(Vec2 uv) const { return origin + across * uv.x + up * uv.y; }
  Quad movedBy(Vec2 offset) const { return {origin + offset, across, up}; }
  friend bool operator==(const Quad& a, const Quad& b) {
    return a.origin == b.origin && a.across == b.across && a.up == b.up;
  }
};

// A part of a picture in its unit square (v upwards), as its texture may hold only the part
// that shows anything.
struct UnitRect {
  Vec2 min{0, 0}, max{1, 1};
  bool whole() const { return min.x <= 0 && min.y <= 0 && max.x >= 1 && max.y >= 1; }
};

// The quad of that part of a picture's quad.
Quad partOf(const Quad& quad, const UnitRect& part);

// A polygon of a picture's unit square, cut to the part and given in the part's own unit
// square (fewer than three points: nothing of it lies in the part).
std::vector<Vec2> polygonWithin(const std::vector<Vec2>& polygon, const UnitRect& part);

// The whole pixels that quads cover, within a target.
class PixelBounds {
 public:
  void add(const Quad& q);
  // Empty when nothing was added or it all lies outside the target.
  SDL_Rect within(int width, int height) const;

 private:
  Vec2 min_{1e30f, 1e30f}, max_{-1e30f, -1e30f};
};

// The rectangle both cover; empty (zero width or height) when they do not meet.
SDL_Rect intersection(const SDL_Rect& a, const SDL_Rect& b);

extern const std::vector<Vec2> kUnitSquare;

// Draws the polygon (unit square coordinates, a fan from its first point) of the quad with the
// texture's matching part, or in plain colour without a texture.
void drawPolygon(SDL_Renderer* renderer, SDL_Texture* texture, const Quad& quad,
                 const std::vector<Vec2>& polygon, Color color);

}  // namespace engine::sdl
