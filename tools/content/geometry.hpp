#pragma once
// Plane geometry for the art and the dot layouts: points, polylines, closed rings, smooth
// curves through knots, tapered ribbons, and shapes filled by the even-odd rule. Units are
// those of the picture being drawn (model units for the world, canvas pixels for the
// interface), y upwards.

#include <functional>
#include <vector>

#include "platform/math.hpp"

namespace makeover::content {

// A point or offset of a picture, in double precision.
using Point = engine::BasicVec2<double>;

double distance(Point a, Point b);
Point lerp(Point a, Point b, double t);
// The unit vector at `degrees` from +x, anticlockwise.
Point direction(double degrees);
Point rotated(Point p, double degrees);

using Polyline = std::vector<Point>;  // open
using Ring = std::vector<Point>;      // closed; the last point joins the first

struct Bounds {
  double minX = 0, minY = 0, maxX = 0, maxY = 0;
  bool empty = true;
  void include(Point p);
  void include(const Bounds& b);
  Bounds grown(double margin) const;
  double width() const { return maxX - minX; }
  double height() const { return maxY - minY; }
  Point centre() const { return {(minX + maxX) / 2, (minY + maxY) / 2}; }
};

// Filled by the even-odd rule: a ring inside another makes a hole.
struct Shape {
  std::vector<Ring> rings;
};

bool contains(const Shape& shape, Point p);
bool containsAny(const std::vector<Shape>& shapes, Point p);
Bounds boundsOf(const Polyline& points);
Bounds boundsOf(const Shape& shape);
Bounds boundsOf(const std::vector<Shape>& shapes);

// Curves, sampled into points. Each includes both of its end points.
Polyline cubic(Point a, Point b, Point c, Point d, int segments = 24);
// A smooth curve through every knot (centripetal-free, uniform Catmull-Rom).
Polyline spline(const std::vector<Point>& knots, int perSpan = 12);
Ring closedSpline(const std::vector<Point>& knots, int perSpan = 12);
Polyline arc(Point centre, double rx, double ry, double fromDegrees, double toDegrees,
             int segments = 24);
Ring ellipse(Point centre, double rx, double ry, int segments = 48);
Ring star(Point centre, double outer, double inner, int points, double rotationDegrees = 90);
Ring roundedRect(Point centre, double width, double height, double radius, int perCorner = 6);
Ring heart(Point centre, double size);

double length(const Polyline& line);
// The point at arc length `s` from the start (clamped to the ends).
Point pointAt(const Polyline& line, double s);
// The unit normal to the left of the direction of travel at arc length `s`.
Point normalAt(const Polyline& line, double s);
// `count` points spaced evenly by arc length, the first and last half a spacing from the ends.
Polyline evenly(const Polyline& line, int count);
// A part of the line, between fractions of its length.
Polyline portion(const Polyline& line, double from, double to);
Polyline joined(Polyline a, const Polyline& b);
// Moves every point along the left normal by offset(fraction of length).
Polyline offsetLine(const Polyline& line, const std::function<double(double)>& offset);

// A stroke of varying width around a centre line: halfWidth(fraction of length).
Ring ribbon(const Polyline& centre, const std::function<double(double)>& halfWidth);
// The closed region between two lines that share their end points' sides: a, then b back.
Ring between(const Polyline& a, const Polyline& b);

// A plain affine map of the plane.
struct Transform {
  double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;  // x' = a x + c y + e, y' = b x + d y + f
  Point apply(Point p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
  static Transform translate(Point by);
  static Transform scale(double sx, double sy);
  static Transform rotate(double degrees);
  Transform then(const Transform& next) const;  // this first, then next
};

// Every point of a line or shape moved by `map`.
Polyline mapped(const Polyline& line, const std::function<Point(Point)>& map);
Shape mapped(const Shape& shape, const std::function<Point(Point)>& map);
Polyline transformed(const Polyline& line, const Transform& t);
Shape transformed(const Shape& shape, const Transform& t);

}  // namespace makeover::content
