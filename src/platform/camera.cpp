/*
 * Converts points between screen pixels, world units and canvas units, measured from the screen's
 * centre and with y flipped, since screen y grows downwards.
 */
#include "platform/camera.hpp"

#include <algorithm>

#include "platform/ui.hpp"

namespace engine {

namespace {
// Height alone sets the scale, so a wider screen shows more world at the sides. The height must
// not be zero.
float unitsPerPixel(const Screen& s) {
  return 2 * Camera::kHalfHeight / static_cast<float>(s.height);
}
}  // namespace

Vec3 Camera::screenToWorld(Vec3 p) const {
  const float u = unitsPerPixel(screen_);
  return {position.x + (p.x - static_cast<float>(screen_.width) / 2) * u,
          position.y + (static_cast<float>(screen_.height) / 2 - p.y) * u, position.z + p.z};
}

Vec2 Camera::worldToScreen(Vec3 w) const {
  const float u = unitsPerPixel(screen_);
  return {(w.x - position.x) / u + static_cast<float>(screen_.width) / 2,
          static_cast<float>(screen_.height) / 2 - (w.y - position.y) / u};
}

// The smaller ratio lets the whole reference area fit: ratios of 2 and 1.5 give 1.5.
float Camera::canvasScale() const {
  return std::min(static_cast<float>(screen_.width) / Canvas::kReferenceWidth,
                  static_cast<float>(screen_.height) / Canvas::kReferenceHeight);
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
