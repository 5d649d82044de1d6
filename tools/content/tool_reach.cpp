/*
 * Works out the rectangle a tool's tip can cover and tests dots against it. The finger's range on
 * each screen, shifted by the fixed offset from finger to tip, gives the tip's range; the ranges
 * of all phone shapes and both hands are then intersected. Dots are brought from the model's frame
 * into the world before they are compared.
 */
#include "tool_reach.hpp"

#include <algorithm>

#include "content_error.hpp"
#include "svg.hpp"

namespace makeover::content {

namespace {

// How far inside the screen's edge the finger's centre stays: about a millimetre.
constexpr double kFingerInset = 0.15;

// Where the tip can go held by one hand, the finger on every phone shape.
Bounds heldReach(Point tipAt, Point grabAt) {
  // With the tip at (-1, 2) and the middle at (0, 0), the handle is at (0.5, -1) and this offset
  // is (-1.5, 3).
  const Point fromFinger = tipAt - handleAt(tipAt, grabAt);
  Bounds reach{-1e9, -1e9, 1e9, 1e9, false};
  for (const engine::Screen& shape : kPhoneShapes) {
    const engine::Vec2 half = engine::Camera(shape).halfSize();
    const double hx = half.x - kFingerInset, hy = half.y - kFingerInset;
    // Each shape can only narrow the range, so the tightest screen decides each side.
    reach.minX = std::max(reach.minX, -hx + fromFinger.x);
    reach.maxX = std::min(reach.maxX, hx + fromFinger.x);
    reach.minY = std::max(reach.minY, -hy + fromFinger.y);
    reach.maxY = std::min(reach.maxY, hy + fromFinger.y);
  }
  return reach;
}

}  // namespace

Point handleAt(Point tipAt, Point grabAt) {
  return grabAt + (grabAt - tipAt) * 0.5;
}

Bounds fingerReach(Point tipAt, Point grabAt) {
  const Bounds right = heldReach(tipAt, grabAt);
  const Holding left{.leftHand = true};
  // Mirroring flips only x. An offset of -1.5 allows -hx - 1.5 to hx - 1.5 in one hand and -hx +
  // 1.5 to hx + 1.5 in the other, leaving -hx + 1.5 to hx - 1.5 for both.
  const Bounds mirrored = heldReach(left.place(tipAt), left.place(grabAt));
  return {std::max(right.minX, mirrored.minX), std::max(right.minY, mirrored.minY),
          std::min(right.maxX, mirrored.maxX), std::min(right.maxY, mirrored.maxY), false};
}

bool tipReaches(const ToolReach& r, Point dot) {
  const double touch = r.tipRadius + r.dotRadius * r.pose.scale;
  const Bounds reach = fingerReach(r.tipAt, r.grabAt).grown(touch);
  const Point world = r.pose.at + dot * r.pose.scale;
  return world.x >= reach.minX && world.x <= reach.maxX && world.y >= reach.minY &&
         world.y <= reach.maxY;
}

void checkToolReach(const ToolReach& r) {
  for (Point d : r.dots) {
    if (tipReaches(r, d)) continue;
    const Point world = r.pose.at + d * r.pose.scale;
    // Must grow by the same amount as in tipReaches, or the message would quote other limits than
    // those tested.
    const Bounds reach =
        fingerReach(r.tipAt, r.grabAt).grown(r.tipRadius + r.dotRadius * r.pose.scale);
    throw ContentError(r.where + ": the \"" + r.dotName + "\" dot at (" + number(d.x) + ", " +
                       number(d.y) + ") of the model lies at (" + number(world.x) + ", " +
                       number(world.y) +
                       ") in the world, beyond the reach of the tool's tip while the finger "
                       "holding its handle, in a right or a left hand, stays on a phone's screen "
                       "(the tip reaches x " +
                       number(reach.minX) + " to " + number(reach.maxX) + ", y " +
                       number(reach.minY) + " to " + number(reach.maxY) + ")");
  }
}

}  // namespace makeover::content
