/*
 * Builds the curves and closed rings of the eyes and face from fixed points in model units. Eye
 * curves are laid out once, about an eye centre at 0,0 with u growing towards the outer corner;
 * eyeFrame picks a side's centre and sign, and toModel carries the curves there. Face curves go
 * straight into the model's frame through fromFaceCentre. The lines that between() joins run the
 * same way and share their end points, so the rings close without a gap.
 */
#include "art/portrait_geometry.hpp"

#include <cmath>

namespace makeover::content {

Polyline EyeFrame::toModel(const Polyline& line) const {
  return mapped(line, [this](Point p) { return toModel(p); });
}

Shape EyeFrame::toModel(const Shape& shape) const {
  return mapped(shape, [this](Point p) { return toModel(p); });
}

EyeFrame eyeFrame(Side side) {
  return side == Side::Right ? EyeFrame{kRightEyeCentre, 1} : EyeFrame{kLeftEyeCentre, -1};
}

namespace eye {

Point innerCorner() {
  return {-0.70, -0.06};
}
Point outerCorner() {
  return {0.70, 0.04};
}
Polyline upperLid() {
  return cubic(innerCorner(), {-0.42, 0.52}, {0.42, 0.54}, outerCorner(), 32);
}
Polyline lowerLid() {
  return cubic(innerCorner(), {-0.40, -0.52}, {0.42, -0.48}, outerCorner(), 32);
}
Polyline crease() {
  return cubic({-0.68, 0.06}, {-0.45, 0.80}, {0.48, 0.88}, {0.90, 0.22}, 32);
}
Polyline browLine() {
  return cubic({-0.60, 0.88}, {-0.30, 1.12}, {0.45, 1.18}, {0.94, 0.88}, 32);
}
Polyline browBoneLine() {
  return cubic({-0.48, 0.70}, {-0.22, 0.85}, {0.45, 0.89}, {0.92, 0.55}, 32);
}
Polyline lowerShadeEdge() {
  return cubic({-0.64, -0.14}, {-0.38, -0.66}, {0.46, -0.70}, {0.76, 0.0}, 32);
}
Ring opening() {
  return between(upperLid(), lowerLid());
}
Ring brow() {
  // Full at the inner end, tapering to a fine tail.
  return ribbon(browLine(), [](double f) {
    // The value starts at 0.0745, swells to about 0.082 a quarter of the way along, is back near
    // 0.0745 halfway and falls to 0.028 at the tail, where 1 - f * f reaches 0.
    return 0.028 + 0.062 * (1 - f * f) * (0.75 + 0.25 * std::sin(f * 3.2));
  });
}

}  // namespace eye

namespace face {

namespace {
constexpr auto at = fromFaceCentre;
double mirror(Side side) {
  return side == Side::Right ? 1 : -1;
}
}  // namespace

Ring outline() {
  // Widest at the temples, where the eyes and their lashes need the room, then tapering past
  // the cheeks to a soft, rounded chin.
  const Point right[] = {{1.30, 3.46},  {2.28, 2.90},  {2.80, 1.95},  {2.92, 0.95}, {2.78, -0.15},
                         {2.42, -1.10}, {1.92, -1.95}, {1.26, -2.62}, {0.60, -2.98}};
  std::vector<Point> knots = {at(0, 3.62)};
  for (Point p : right) knots.push_back(at(p.x, p.y));
  knots.push_back(at(0, -3.06));
  // The array holds the right half only; walking it backwards with x negated brings the ring up
  // the left side, so the halves match. The 8 is the array's last index and must follow its
  // length.
  for (int i = 8; i >= 0; --i) knots.push_back(at(-right[i].x, right[i].y));
  return closedSpline(knots, 10);
}

Ring ear(Side side) {
  return ellipse(at(mirror(side) * 2.86, 0.22), 0.34, 0.6, 40);
}

Polyline upperLipEdge() {
  return spline({at(-0.82, -1.30), at(-0.55, -1.19), at(-0.2, -1.09), at(0, -1.15), at(0.2, -1.09),
                 at(0.55, -1.19), at(0.82, -1.30)},
                8);
}
Polyline mouthLine() {
  return spline({at(-0.82, -1.30), at(-0.5, -1.46), at(0, -1.54), at(0.5, -1.46), at(0.82, -1.30)},
                10);
}
Polyline lowerLipEdge() {
  return spline(
      {at(-0.82, -1.30), at(-0.58, -1.64), at(0, -1.87), at(0.58, -1.64), at(0.82, -1.30)}, 10);
}
Ring lips() {
  return between(upperLipEdge(), lowerLipEdge());
}
Ring upperLip() {
  return between(upperLipEdge(), mouthLine());
}
Ring lowerLip() {
  return between(mouthLine(), lowerLipEdge());
}
Point noseTip() {
  return at(0, -0.38);
}
Polyline noseSide(Side side) {
  const double m = mirror(side);
  return spline({at(m * 0.17, 0.62), at(m * 0.21, 0.22), at(m * 0.27, -0.14), at(m * 0.33, -0.30)},
                10);
}
Polyline noseRidge() {
  return spline({at(0, 0.66), at(0.01, 0.20), at(0, -0.22)}, 12);
}
// The neck starts at -1.6, well above the chin at -3.06, so the face overlaps it and no gap opens
// under the jaw.
Ring neckAndShoulders() {
  // A slim neck that flares softly into the shoulders.
  return closedSpline(
      {at(-0.7, -1.6), at(-0.72, -3.25), at(-1.2, -3.9), at(-3.1, -4.3), at(-3.75, -5.6),
       at(-3.85, kBustBottom), at(3.85, kBustBottom), at(3.75, -5.6), at(3.1, -4.3), at(1.2, -3.9),
       at(0.72, -3.25), at(0.7, -1.6)},
      10);
}

Point cheek(Side side) {
  return at(mirror(side) * 1.78, -0.62);
}

}  // namespace face

}  // namespace makeover::content
