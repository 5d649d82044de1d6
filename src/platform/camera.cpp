/*
 * Converts points between screen pixels, world units and canvas units. Screen y grows downwards
 * and the other two grow upwards from the centre, so each conversion flips y about the middle of
 * the screen.
 */
#include "platform/camera.hpp"

#include <algorithm>

#include "platform/ui.hpp"

namespace engine {

float Camera::halfHeight() const {
  if (screen_.width <= 0 || screen_.height <= 0) return kHalfHeight;
  const float tall = static_cast<float>(screen_.height) / static_cast<float>(screen_.width);
  // Shows at least kHalfHeight and kHalfWidth around the centre: on a screen twice as tall as it
  // is wide, the half height becomes at least 2 * kHalfWidth.
  return std::max(kHalfHeight, kHalfWidth * tall);
}

Vec2 Camera::halfSize() const {
  const float h = halfHeight();
  return {h * static_cast<float>(screen_.width) / static_cast<float>(std::max(screen_.height, 1)),
          h};
}

float Camera::pixelsPerUnit() const {
  // A half height of 5 on a screen 1000 pixels high gives 1000 / (2 * 5) = 100 pixels per unit.
  return static_cast<float>(screen_.height) / (2 * halfHeight());
}

Vec3 Camera::screenToWorld(Vec3 p) const {
  const float u = 1 / pixelsPerUnit();
  return {position.x + (p.x - static_cast<float>(screen_.width) / 2) * u,
          position.y + (static_cast<float>(screen_.height) / 2 - p.y) * u, position.z + p.z};
}

Vec2 Camera::worldToScreen(Vec3 w) const {
  const float ppu = pixelsPerUnit();
  return {(w.x - position.x) * ppu + static_cast<float>(screen_.width) / 2,
          static_cast<float>(screen_.height) / 2 - (w.y - position.y) * ppu};
}

float Camera::canvasScale() const {
  // The smaller ratio fits the whole reference canvas on the screen.
  return std::min(static_cast<float>(screen_.width) / Canvas::kReferenceWidth,
                  static_cast<float>(screen_.height) / Canvas::kReferenceHeight);
}

Vec2 Camera::visibleCanvas() const {
  const float s = canvasScale();
  // A screen without a size gives scale 0, which must not be divided by.
  if (s <= 0) return {Canvas::kReferenceWidth, Canvas::kReferenceHeight};
  return {std::max(Canvas::kReferenceWidth, static_cast<float>(screen_.width) / s),
          std::max(Canvas::kReferenceHeight, static_cast<float>(screen_.height) / s)};
}

Vec2 Camera::screenToCanvas(Vec2 p) const {
  const float s = canvasScale();
  return {(p.x - static_cast<float>(screen_.width) / 2) / s,
          (static_cast<float>(screen_.height) / 2 - p.y) / s};
}

Vec2 Camera::canvasToScreen(Vec2 c) const {
  const float s = canvasScale();
  return {c.x * s + static_cast<float>(screen_.width) / 2,
          static_cast<float>(screen_.height) / 2 - c.y * s};
}

}  // namespace engine
