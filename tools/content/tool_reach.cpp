#include "tool_reach.hpp"

#include <algorithm>

#include "content_error.hpp"
#include "svg.hpp"

namespace makeover::content {

namespace {
// How far inside the screen's edge the finger's centre stays: about a millimetre.
constexpr double kFingerInset = 0.15;
}  // namespace

Point handleAt(Point tipAt, Point grabAt) {
  return grabAt + (grabAt - tipAt) * 0.5;
}

Bounds fingerReach(Point tipAt, Point grabAt) {
  const Point fromFinger = tipAt - handleAt(tipAt, grabAt);
  Bounds reach{-1e9, -1e9, 1e9, 1e9, false};
  for (const engine::Screen& shape : kPhoneShapes) {
    const engine::Vec2 half = engine::Camera(shape).halfSize();
    const double hx = half.x - kFingerInset, hy = half.y - kFingerInset;
    reach.minX = std::max(reach.minX, -hx + fromFinger.x);
    reach.maxX = std::min(reach.maxX, hx + fromFinger.x);
    reach.minY = std::max(reach.minY, -hy + fromFinger.y);
    reach.maxY = std::min(reach.maxY, hy + fromFinger.y);
  }
  return reach;
}

void checkToolReach(const ToolReach& r) {
  const double touch = r.tipRadius + r.dotRadius * r.pose.scale;
  const Bounds reach = fingerReach(r.tipAt, r.grabAt).grown(touch);
  for (Point d : r.dots) {
    const Point world = r.pose.at + d * r.pose.scale;
    if (world.x >= reach.minX && world.x <= reach.maxX && world.y >= reach.minY &&
        world.y <= reach.maxY) {
      continue;
    }
    throw ContentError(r.where + ": the \"" + r.dotName + "\" dot at (" + number(d.x) + ", " +
                       number(d.y) + ") of the model lies at (" + number(world.x) + ", " +
                       number(world.y) +
                       ") in the world, beyond the reach of the tool's tip while the finger "
                       "holding its handle stays on a phone's screen (the tip reaches x " +
                       number(reach.minX) + " to " + number(reach.maxX) + ", y " +
                       number(reach.minY) + " to " + number(reach.maxY) + ")");
  }
}

}  // namespace makeover::content
