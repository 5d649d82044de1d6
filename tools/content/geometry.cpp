/*
 * Samples curves and outlines into plain lists of points, measures and walks them by arc length,
 * and tests, bounds and maps the shapes built from them. Curve makers produce an open line or a
 * ring; a ring leaves its closing edge implied. length and pointAt carry the arc-length work:
 * normalAt, evenly and portion are built on them, offsetLine adds normalAt, and ribbon joins two
 * offset lines into one outline. The functions share no mutable state, so they can be called in
 * any order.
 */
#include "geometry.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace makeover::content {

namespace {
constexpr double kDegrees = std::numbers::pi / 180.0;

// A point on the span from p1 to p2; p0 and p3 only shape the tangents. At t = 0 the polynomial
// reduces to p1 and at t = 1 to p2, so neighbouring spans meet exactly at their knots.
Point catmullRom(Point p0, Point p1, Point p2, Point p3, double t) {
  const double t2 = t * t, t3 = t2 * t;
  auto axis = [&](double a, double b, double c, double d) {
    return 0.5 * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 +
                  (-a + 3 * b - 3 * c + d) * t3);
  };
  return {axis(p0.x, p1.x, p2.x, p3.x), axis(p0.y, p1.y, p2.y, p3.y)};
}

// Counts the edges crossed by a ray from p towards +x; an odd count means inside. The ring must
// not be empty, because j starts at size() - 1; contains() ensures this by passing only rings of
// three or more points.
bool insideRing(const Ring& ring, Point p) {
  bool inside = false;
  for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
    const Point a = ring[i], b = ring[j];
    // The two strict comparisons put a vertex level with p on one fixed side, so a ray through a
    // vertex where the outline carries on upwards counts one crossing, not two. They also rule out
    // horizontal edges, which keeps b.y - a.y from being zero in the division.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
      inside = !inside;
    }
  }
  return inside;
}
}  // namespace

double distance(Point a, Point b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

// t is not clamped, so values outside 0 to 1 extrapolate beyond a or b.
Point lerp(Point a, Point b, double t) {
  return a + (b - a) * t;
}

Point direction(double degrees) {
  return {std::cos(degrees * kDegrees), std::sin(degrees * kDegrees)};
}

Point rotated(Point p, double degrees) {
  const double c = std::cos(degrees * kDegrees), s = std::sin(degrees * kDegrees);
  return {c * p.x - s * p.y, s * p.x + c * p.y};
}

void Bounds::include(Point p) {
  // The first point replaces the zero defaults; otherwise the origin would be drawn into the box.
  if (empty) {
    minX = maxX = p.x;
    minY = maxY = p.y;
    empty = false;
    return;
  }
  minX = std::min(minX, p.x);
  maxX = std::max(maxX, p.x);
  minY = std::min(minY, p.y);
  maxY = std::max(maxY, p.y);
}

void Bounds::include(const Bounds& b) {
  // An empty box still holds zeros, which must not be taken for a real corner.
  if (b.empty) return;
  include(Point{b.minX, b.minY});
  include(Point{b.maxX, b.maxY});
}

Bounds Bounds::grown(double margin) const {
  Bounds out = *this;
  out.minX -= margin;
  out.minY -= margin;
  out.maxX += margin;
  out.maxY += margin;
  return out;
}

// Each ring containing p flips the answer, so a point in a hole flips twice and ends outside,
// whichever way the rings wind.
bool contains(const Shape& shape, Point p) {
  bool inside = false;
  for (const Ring& r : shape.rings) {
    if (r.size() >= 3 && insideRing(r, p)) inside = !inside;
  }
  return inside;
}

bool containsAny(const std::vector<Shape>& shapes, Point p) {
  return std::any_of(shapes.begin(), shapes.end(), [p](const Shape& s) { return contains(s, p); });
}

Bounds boundsOf(const Polyline& points) {
  Bounds b;
  for (Point p : points) b.include(p);
  return b;
}

Bounds boundsOf(const Shape& shape) {
  Bounds b;
  for (const Ring& r : shape.rings) b.include(boundsOf(r));
  return b;
}

Bounds boundsOf(const std::vector<Shape>& shapes) {
  Bounds b;
  for (const Shape& s : shapes) b.include(boundsOf(s));
  return b;
}

// segments must be at least 1, as t divides by it. The result has segments + 1 points, starting at
// a and ending at d.
Polyline cubic(Point a, Point b, Point c, Point d, int segments) {
  Polyline out;
  for (int i = 0; i <= segments; ++i) {
    const double t = static_cast<double>(i) / segments, u = 1 - t;
    out.push_back(a * (u * u * u) + b * (3 * u * u * t) + c * (3 * u * t * t) + d * (t * t * t));
  }
  return out;
}

Polyline spline(const std::vector<Point>& knots, int perSpan) {
  if (knots.size() < 2) return knots;
  Polyline out;
  const std::size_t n = knots.size();
  for (std::size_t i = 0; i + 1 < n; ++i) {
    // The end spans have no outer neighbour, so the end knot is repeated in its place.
    const Point p0 = knots[i == 0 ? 0 : i - 1];
    const Point p3 = knots[i + 2 < n ? i + 2 : n - 1];
    // Each span stops short of its far knot, which the next span emits at k = 0; the last knot is
    // added after the loop. Three knots at 12 per span give 25 points.
    for (int k = 0; k < perSpan; ++k) {
      out.push_back(catmullRom(p0, knots[i], knots[i + 1], p3, static_cast<double>(k) / perSpan));
    }
  }
  out.push_back(knots.back());
  return out;
}

Ring closedSpline(const std::vector<Point>& knots, int perSpan) {
  Ring out;
  const std::size_t n = knots.size();
  for (std::size_t i = 0; i < n; ++i) {
    // Indices wrap round, so the curve is smooth across the seam too and the first knot isn't
    // repeated at the end.
    const Point p0 = knots[(i + n - 1) % n], p1 = knots[i], p2 = knots[(i + 1) % n],
                p3 = knots[(i + 2) % n];
    for (int k = 0; k < perSpan; ++k) {
      out.push_back(catmullRom(p0, p1, p2, p3, static_cast<double>(k) / perSpan));
    }
  }
  return out;
}

Polyline arc(Point centre, double rx, double ry, double fromDegrees, double toDegrees,
             int segments) {
  Polyline out;
  for (int i = 0; i <= segments; ++i) {
    const double a = fromDegrees + (toDegrees - fromDegrees) * i / segments;
    const Point d = direction(a);
    out.push_back({centre.x + d.x * rx, centre.y + d.y * ry});
  }
  return out;
}

Ring ellipse(Point centre, double rx, double ry, int segments) {
  Ring out = arc(centre, rx, ry, 0, 360, segments);
  // The point at 360 degrees coincides with the one at 0, and a ring closes itself.
  out.pop_back();
  return out;
}

Ring star(Point centre, double outer, double inner, int points, double rotationDegrees) {
  Ring out;
  // Tips and notches alternate at half the tip spacing: five points give ten vertices, 36 degrees
  // apart.
  for (int i = 0; i < points * 2; ++i) {
    const double r = i % 2 == 0 ? outer : inner;
    out.push_back(centre + direction(rotationDegrees + 180.0 * i / points) * r);
  }
  return out;
}

Ring roundedRect(Point centre, double width, double height, double radius, int perCorner) {
  // Corner centres sit in from the sides by the radius: width 10 and radius 2 give hx = 3, and the
  // arc reaches back out to 5. The radius should not exceed half the shorter side, or the centres
  // swap over.
  const double hx = width / 2 - radius, hy = height / 2 - radius;
  Ring out;
  const Point corners[4] = {{hx, hy}, {-hx, hy}, {-hx, -hy}, {hx, -hy}};
  for (int c = 0; c < 4; ++c) {
    // Quarter arcs follow one another anticlockwise from the upper right; the straight sides are
    // simply the joins between them.
    Polyline a = arc(centre + corners[c], radius, radius, 90.0 * c, 90.0 * (c + 1), perCorner);
    out.insert(out.end(), a.begin(), a.end());
  }
  return out;
}

Ring heart(Point centre, double size) {
  // Two lobes and a point, drawn as one smooth outline.
  const double s = size / 2;
  // Knots are in units of half the size, anticlockwise from the bottom point.
  std::vector<Point> knots = {{0, -1.0},     {0.55, -0.42}, {0.98, 0.18},  {0.78, 0.72},
                              {0.38, 0.80},  {0, 0.48},     {-0.38, 0.80}, {-0.78, 0.72},
                              {-0.98, 0.18}, {-0.55, -0.42}};
  for (Point& k : knots) k = centre + k * s;
  return closedSpline(knots, 8);
}

double length(const Polyline& line) {
  double total = 0;
  for (std::size_t i = 1; i < line.size(); ++i) total += distance(line[i - 1], line[i]);
  return total;
}

Point pointAt(const Polyline& line, double s) {
  if (line.empty()) return {};
  if (s <= 0) return line.front();
  for (std::size_t i = 1; i < line.size(); ++i) {
    const double d = distance(line[i - 1], line[i]);
    if (s <= d && d > 0) return lerp(line[i - 1], line[i], s / d);
    // s becomes the distance left to travel. With segments of 3 and 4, s = 5 leaves 2 after the
    // first and lands halfway along the second.
    s -= d;
  }
  return line.back();
}

Point normalAt(const Polyline& line, double s) {
  const double total = length(line);
  // The tangent is taken between points 1% of the length to either side, which softens corners; at
  // the ends, clamping makes it one-sided. The floor keeps the step above zero on very short
  // lines.
  const double h = std::max(total * 0.01, 1e-6);
  const Point a = pointAt(line, std::max(0.0, s - h)), b = pointAt(line, std::min(total, s + h));
  const Point t = b - a;
  const double n = std::hypot(t.x, t.y);
  // A quarter turn anticlockwise: travel along +x gives a normal of +y. A line with no length
  // falls back to +y.
  return n > 0 ? Point{-t.y / n, t.x / n} : Point{0, 1};
}

Polyline evenly(const Polyline& line, int count) {
  Polyline out;
  const double total = length(line);
  // Each point sits mid-way in its share: length 10 and count 5 give 1, 3, 5, 7 and 9.
  for (int i = 0; i < count; ++i) out.push_back(pointAt(line, total * (i + 0.5) / count));
  return out;
}

Polyline portion(const Polyline& line, double from, double to) {
  const double total = length(line);
  Polyline out;
  // The part is resampled at equal steps, so the line's own vertices are generally not kept. If
  // from is greater than to, the part runs backwards.
  const int steps = std::max(2, static_cast<int>(line.size()));
  for (int i = 0; i <= steps; ++i) {
    out.push_back(pointAt(line, total * (from + (to - from) * i / steps)));
  }
  return out;
}

Polyline joined(Polyline a, const Polyline& b) {
  auto from = b.begin();
  // A shared end point is dropped, so the seam doesn't gain a zero-length segment.
  if (!a.empty() && !b.empty() && distance(a.back(), b.front()) < 1e-9) ++from;
  a.insert(a.end(), from, b.end());
  return a;
}

Polyline offsetLine(const Polyline& line, const std::function<double(double)>& offset) {
  const double total = length(line);
  Polyline out;
  double s = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    // s tracks the arc length of the current vertex, so the normal and the fraction passed to
    // offset both belong to that point.
    if (i > 0) s += distance(line[i - 1], line[i]);
    const double f = total > 0 ? s / total : 0;
    out.push_back(line[i] + normalAt(line, s) * offset(f));
  }
  return out;
}

Ring ribbon(const Polyline& centre, const std::function<double(double)>& halfWidth) {
  const Polyline left = offsetLine(centre, halfWidth);
  // A negative offset moves to the right of travel. Where halfWidth returns 0 at an end, both
  // sides meet there and the stroke tapers to a point.
  const Polyline right = offsetLine(centre, [&](double f) { return -halfWidth(f); });
  return between(left, right);
}

Ring between(const Polyline& a, const Polyline& b) {
  Ring out = a;
  // b is appended backwards so the outline goes out along a and returns along b; in the same
  // direction the sides would cross.
  out.insert(out.end(), b.rbegin(), b.rend());
  return out;
}

Transform Transform::translate(Point by) {
  return {1, 0, 0, 1, by.x, by.y};
}

Transform Transform::scale(double sx, double sy) {
  return {sx, 0, 0, sy, 0, 0};
}

Transform Transform::rotate(double degrees) {
  const double c = std::cos(degrees * kDegrees), s = std::sin(degrees * kDegrees);
  return {c, s, -s, c, 0, 0};
}

// Order matters: scaling by 2 and then translating by 3 takes x = 1 to 5, while the reverse takes
// it to 8.
Transform Transform::then(const Transform& n) const {
  return {n.a * a + n.c * b, n.b * a + n.d * b,       n.a * c + n.c * d,
          n.b * c + n.d * d, n.a * e + n.c * f + n.e, n.b * e + n.d * f + n.f};
}

Polyline mapped(const Polyline& line, const std::function<Point(Point)>& map) {
  Polyline out;
  out.reserve(line.size());
  for (Point p : line) out.push_back(map(p));
  return out;
}

Shape mapped(const Shape& shape, const std::function<Point(Point)>& map) {
  Shape out;
  for (const Ring& r : shape.rings) out.rings.push_back(mapped(r, map));
  return out;
}

Polyline transformed(const Polyline& line, const Transform& t) {
  return mapped(line, [&t](Point p) { return t.apply(p); });
}

Shape transformed(const Shape& shape, const Transform& t) {
  return mapped(shape, [&t](Point p) { return t.apply(p); });
}

}  // namespace makeover::content
