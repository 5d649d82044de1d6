/*
 * Draws convex polygons cut from textured quads, and works out which pixels quads cover. A
 * polygon's points are fractions of its quad, which quad.at() turns into output positions.
 * partOf() and polygonWithin() narrow a quad and its polygon to the same part, so their results
 * belong together in drawPolygon(). PixelBounds gathers the corners of quads and gives a pixel
 * rectangle clipped to the output.
 */
#include "platform/sdl/textured_quad.hpp"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

namespace {

Uint8 channel(float v) {
  // Rounds to the nearest step: 0.5 gives 127.5, stored as 128.
  return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Vertex colours multiply premultiplied texels, so they are premultiplied too.
SDL_Color premultiplied(Color c) {
  const float a = std::clamp(c.a, 0.0f, 1.0f);
  return {channel(c.r * a), channel(c.g * a), channel(c.b * a), channel(a)};
}

}  // namespace

const std::vector<Vec2> kUnitSquare = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

Quad partOf(const Quad& quad, const UnitRect& part) {
  if (part.whole()) return quad;
  // The origin moves to the part's lower corner and the sides shrink with it: a part from 0.25 to
  // 0.75 of a side 100 long starts at 25 and is 50 long.
  return {quad.at(part.min), quad.across * (part.max.x - part.min.x),
          quad.up * (part.max.y - part.min.y)};
}

std::vector<Vec2> polygonWithin(const std::vector<Vec2>& polygon, const UnitRect& part) {
  if (part.whole()) return polygon;
  // Cut by each side of the part in turn (the polygons drawn are convex), then measured in it.
  std::vector<Vec2> cut = polygon;
  // The sides come in the order min x, min y, max x, max y.
  for (int side = 0; side < 4; ++side) {
    const int axis = side % 2;
    const bool below = side < 2;  // keeps what lies above min, then what lies below max
    const float edge =
        below ? (axis == 0 ? part.min.x : part.min.y) : (axis == 0 ? part.max.x : part.max.y);
    auto inside = [&](Vec2 p) {
      const float v = axis == 0 ? p.x : p.y;
      return below ? v >= edge : v <= edge;
    };
    std::vector<Vec2> kept;
    for (std::size_t i = 0; i < cut.size(); ++i) {
      const Vec2 a = cut[i], b = cut[(i + 1) % cut.size()];
      if (inside(a)) kept.push_back(a);
      // An edge that crosses the side adds its crossing point, so the outline stays closed. Its
      // ends lie on different sides, so va and vb differ and the division is sound. A polygon
      // wholly outside ends up empty.
      if (inside(a) != inside(b)) {
        const float va = axis == 0 ? a.x : a.y, vb = axis == 0 ? b.x : b.y;
        kept.push_back(a + (b - a) * ((edge - va) / (vb - va)));
      }
    }
    cut = std::move(kept);
  }
  const Vec2 size = part.max - part.min;
  // Fractions of the whole become fractions of the part: with x from 0.2 to 0.6, a point at 0.3
  // becomes 0.25. The clamp removes rounding errors at the cuts.
  for (Vec2& p : cut) {
    p = {std::clamp((p.x - part.min.x) / size.x, 0.0f, 1.0f),
         std::clamp((p.y - part.min.y) / size.y, 0.0f, 1.0f)};
  }
  return cut;
}

void PixelBounds::add(const Quad& q) {
  for (Vec2 p : {q.at({0, 0}), q.at({1, 0}), q.at({0, 1}), q.at({1, 1})}) {
    min_ = {std::min(min_.x, p.x), std::min(min_.y, p.y)};
    max_ = {std::max(max_.x, p.x), std::max(max_.y, p.y)};
  }
}

SDL_Rect PixelBounds::within(int width, int height) const {
  // Clamped first, so that far-off corners (and the empty bounds) convert to int safely.
  const float right = static_cast<float>(width) + 1.0f, bottom = static_cast<float>(height) + 1.0f;
  auto column = [right](float x) { return std::clamp(x, -1.0f, right); };
  auto row = [bottom](float y) { return std::clamp(y, -1.0f, bottom); };
  // One pixel is added on each side after rounding outwards: x from 10.2 to 20.7 gives columns 9
  // up to 22, a width of 13. Bounds wholly outside give no width or height.
  const int x0 = std::max(0, static_cast<int>(std::floor(column(min_.x))) - 1);
  const int y0 = std::max(0, static_cast<int>(std::floor(row(min_.y))) - 1);
  const int x1 = std::min(width, static_cast<int>(std::ceil(column(max_.x))) + 1);
  const int y1 = std::min(height, static_cast<int>(std::ceil(row(max_.y))) + 1);
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

SDL_Rect intersection(const SDL_Rect& a, const SDL_Rect& b) {
  const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  // Rectangles that lie apart give a zero size, not a negative one.
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

void drawPolygon(SDL_Renderer* renderer, SDL_Texture* texture, const Quad& quad,
                 const std::vector<Vec2>& polygon, Color color) {
  if (polygon.size() < 3 || color.a <= 0) return;
  const SDL_Color tint = premultiplied(color);
  std::vector<SDL_Vertex> vertices;
  vertices.reserve(polygon.size());
  for (Vec2 uv : polygon) {
    const Vec2 p = quad.at(uv);
    // Texture rows run downwards while the quad's y runs upwards, hence 1 - uv.y.
    vertices.push_back({{p.x, p.y}, tint, {uv.x, 1 - uv.y}});
  }
  std::vector<int> indices;
  indices.reserve((polygon.size() - 2) * 3);
  // A fan around the first point, which covers a convex polygon exactly: four points give 0 1 2
  // and 0 2 3.
  for (int i = 1; i + 1 < static_cast<int>(polygon.size()); ++i) {
    indices.insert(indices.end(), {0, i, i + 1});
  }
  SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()),
                     indices.data(), static_cast<int>(indices.size()));
}

}  // namespace engine::sdl
