#pragma once
// The orthographic main camera: vertical half-size 5 world units, centred on the origin, and
// the conversions between screen pixels (y downwards), world units and canvas pixels.

#include "platform/math.hpp"

namespace engine {

struct Screen {
  int width = 1080;
  int height = 1920;
  friend bool operator==(Screen, Screen) = default;
};

class Camera {
 public:
  static constexpr float kHalfHeight = 5.0f;

  explicit Camera(const Screen& screen) : screen_(screen) {}

  Vec3 position{0, 0, -10};

  // Screen pixels and a depth to a world point; the depth is added to the camera's z.
  Vec3 screenToWorld(Vec3 screen) const;
  Vec2 worldToScreen(Vec3 world) const;
  // Screen pixels to the interface canvas (1080 x 1920 reference, centred, y up).
  Vec2 screenToCanvas(Vec2 screen) const;
  Vec2 canvasToScreen(Vec2 canvas) const;
  float canvasScale() const;  // screen pixels per canvas pixel
  const Screen& screen() const { return screen_; }

 private:
  const Screen& screen_;
};

}  // namespace engine
