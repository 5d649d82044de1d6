#pragma once
// The orthographic main camera, centred on the origin, and the conversions between screen
// pixels (y downwards), world units and canvas pixels. It always shows the whole 9:16 frame, 10
// world units high and 5.625 wide: a screen of that shape or wider shows 10 units of height
// (more width at the sides), a taller one the 5.625 units of width (more height above and
// below), so nothing laid out in the frame is ever cut off. The interface canvas likewise fits
// its 1080 x 1920 reference into the screen, and the screen shows more canvas on its longer
// side (`visibleCanvas`).

#include "platform/math.hpp"

namespace engine {

struct Screen {
  int width = 1080;
  int height = 1920;
  friend bool operator==(Screen, Screen) = default;
};

class Camera {
 public:
  // The frame every screen shows whole: half its height and half its width.
  static constexpr float kHalfHeight = 5.0f;
  static constexpr float kHalfWidth = kHalfHeight * 9.0f / 16.0f;

  explicit Camera(const Screen& screen) : screen_(screen) {}

  Vec3 position{0, 0, -10};

  // Half the world's height and width that the screen shows (at least the frame's).
  float halfHeight() const;
  Vec2 halfSize() const;
  float pixelsPerUnit() const;

  // Screen pixels and a depth to a world point; the depth is added to the camera's z.
  Vec3 screenToWorld(Vec3 screen) const;
  Vec2 worldToScreen(Vec3 world) const;
  // Screen pixels to the interface canvas (centred, y up).
  Vec2 screenToCanvas(Vec2 screen) const;
  Vec2 canvasToScreen(Vec2 canvas) const;
  float canvasScale() const;  // screen pixels per canvas pixel
  // The canvas pixels the screen shows, at least the 1080 x 1920 reference.
  Vec2 visibleCanvas() const;
  const Screen& screen() const { return screen_; }

 private:
  const Screen& screen_;
};

}  // namespace engine
