#include "platform/sdl/fill_shape.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::sdl {

namespace {
const std::vector<Vec2> kWhole = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

// The point of the square's edge seen from the centre at `turn` (0..1, clockwise from up).
Vec2 edgePoint(float turn) {
  const float angle = turn * 2 * std::numbers::pi_v<float>;
  const float dx = std::sin(angle), dy = std::cos(angle);
  const float reach = 0.5f / std::max(std::abs(dx), std::abs(dy));
  return {0.5f + dx * reach, 0.5f + dy * reach};
}

std::vector<Vec2> radialSweep(float fill) {
  // The corners, clockwise from twelve o'clock, and where they lie in the turn.
  constexpr struct {
    float turn;
    Vec2 point;
  } kCorners[] = {{0.125f, {1, 1}}, {0.375f, {1, 0}}, {0.625f, {0, 0}}, {0.875f, {0, 1}}};
  std::vector<Vec2> fan = {{0.5f, 0.5f}, {0.5f, 1}};
  for (const auto& corner : kCorners) {
    if (corner.turn < fill) fan.push_back(corner.point);
  }
  fan.push_back(edgePoint(fill));
  return fan;
}
}  // namespace

std::vector<Vec2> fillPolygon(FillMethod method, float fill) {
  if (method == FillMethod::None || fill >= 1) return kWhole;
  if (!(fill > 0)) return {};  // also refuses NaN
  if (method == FillMethod::Horizontal) return {{0, 0}, {fill, 0}, {fill, 1}, {0, 1}};
  return radialSweep(fill);
}

}  // namespace engine::sdl
