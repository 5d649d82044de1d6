/*
 * Makes the sparkle outline and repeatable random points that pictures are decorated with.
 */
#include "art/picture.hpp"

namespace makeover::content {

Ring sparkle(Point centre, double size, double rotationDegrees) {
  Ring out;
  for (int i = 0; i < 8; ++i) {
    // Even corners are the tips and odd ones the notches, 45 degrees apart, starting straight up
    // when unrotated.
    const double r = i % 2 == 0 ? size : size * 0.22;
    out.push_back(centre + direction(rotationDegrees + 90 + 45.0 * i) * r);
  }
  return out;
}

std::vector<Point> scattered(const std::vector<Shape>& within, int count, double margin,
                             unsigned seed) {
  const Bounds b = boundsOf(within);
  std::vector<Point> out;
  unsigned state = seed * 2654435761u + 12345u;
  auto unit = [&state] {
    // Unsigned arithmetic wraps, so a seed gives the same sequence on every run; the top 24 of 32
    // bits become a value from 0 to just below 1.
    state = state * 1664525u + 1013904223u;
    return static_cast<double>(state >> 8) / static_cast<double>(1u << 24);
  };
  // Stops after 60 tries per wanted point, so a wide margin or a thin shape may yield fewer than
  // `count`.
  for (int attempt = 0; attempt < count * 60 && static_cast<int>(out.size()) < count; ++attempt) {
    const Point p{b.minX + unit() * b.width(), b.minY + unit() * b.height()};
    if (!containsAny(within, p)) continue;
    bool apart = true;
    for (Point q : out) apart = apart && distance(p, q) >= margin;
    if (apart) out.push_back(p);
  }
  return out;
}

}  // namespace makeover::content
