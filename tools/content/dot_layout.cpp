/*
 * Places dots over an area or along lines, then finds how large a stamp must be for stamps on
 * those dots to cover what is painted. A layout's spacing goes with its dots into stampRadius,
 * which measures coverage on a rasterised mask unless the caller fixes the size.
 */
#include "dot_layout.hpp"

#include <algorithm>
#include <cmath>

namespace makeover::content {

namespace {

std::vector<Point> grid(const std::vector<Shape>& area, const Bounds& b, double spacing) {
  std::vector<Point> out;
  // Rows this far apart, with odd rows shifted by half a spacing, put all neighbours at equal
  // distance: for spacing 1, a step of 0.5 across and 0.866 up is again 1 long.
  const double rowStep = spacing * std::sqrt(3.0) / 2;
  const Point c = b.centre();
  const int rows = static_cast<int>(std::ceil(b.height() / 2 / rowStep)) + 1;
  const int cols = static_cast<int>(std::ceil(b.width() / 2 / spacing)) + 1;
  for (int r = -rows; r <= rows; ++r) {
    // The remainder of a negative odd row is -1, so the test is against 0 and not for 1.
    const double shift = (r % 2 != 0) ? spacing / 2 : 0;
    for (int k = -cols; k <= cols; ++k) {
      const Point p{c.x + k * spacing + shift, c.y + r * rowStep};
      if (containsAny(area, p)) out.push_back(p);
    }
  }
  return out;
}

}  // namespace

DotLayout layOutOverArea(const std::vector<Shape>& area, int count) {
  const Bounds b = boundsOf(area);
  // Start from the spacing that would fit the bounds, and close up until enough dots fit.
  double spacing = std::sqrt(b.width() * b.height() / std::max(1, count));
  std::vector<Point> dots = grid(area, b, spacing);
  // Gives up after 400 rounds, with the spacing near 0.24 % of its start, and returns the dots it
  // has; the foundation scene checks the number itself.
  for (int i = 0; i < 400 && static_cast<int>(dots.size()) < count; ++i) {
    spacing *= 0.985;
    dots = grid(area, b, spacing);
  }
  return {dots, spacing};
}

// Lines of lengths 3 and 1 with 4 dots give spacing 1: dots at 0.5, 1.5 and 2.5 on the first line,
// and the one at 3.5 falls 0.5 into the second.
DotLayout layOutAlongLines(const std::vector<Polyline>& lines, int count) {
  double total = 0;
  for (const Polyline& l : lines) total += length(l);
  const double spacing = total / std::max(1, count);
  DotLayout out{{}, spacing};
  // Walk the lines as one: a dot at the middle of every stretch of `spacing`.
  double along = spacing / 2;
  double lineStart = 0;
  for (const Polyline& l : lines) {
    const double len = length(l);
    while (static_cast<int>(out.dots.size()) < count && along <= lineStart + len + 1e-9) {
      out.dots.push_back(pointAt(l, along - lineStart));
      along += spacing;
    }
    lineStart += len;
  }
  while (static_cast<int>(out.dots.size()) < count && !lines.empty()) {
    out.dots.push_back(lines.back().back());
  }
  return out;
}

AlphaMask rasteriseForCoverage(const std::vector<Shape>& painted) {
  const Bounds b = boundsOf(painted).grown(0.02);
  const double ppu = 500 / std::max(b.width(), b.height());
  const int w = std::max(8, static_cast<int>(std::ceil(b.width() * ppu)));
  const int h = std::max(8, static_cast<int>(std::ceil(b.height() * ppu)));
  Bounds exact = b;
  // Rounding up to whole pixels, or to the minimum of 8, makes the picture larger than the bounds.
  // Stretching them to match keeps the pixels square.
  exact.maxX = b.minX + w / ppu;
  exact.minY = b.maxY - h / ppu;
  return rasterise(painted, exact, w, h);
}

double stampRadius(const DotLayout& layout, const std::vector<Shape>& painted,
                   double stampOverSpacing) {
  if (stampOverSpacing > 0) return stampOverSpacing * layout.spacing / 2;
  const AlphaMask mask = rasteriseForCoverage(painted);
  // The smallest radius, to within a percent, that covers nearly all of the painted area.
  auto enough = [&](double r) {
    return coveredShare(mask, layout.dots, r, kVisibleAlpha) >= 0.985;
  };
  const double least = 0.75 * layout.spacing;
  if (enough(least)) return least;
  double low = least, high = least * 2;
  // Doubles until a radius is enough, with low following as the last one that failed, so that the
  // halving below starts from a close bracket.
  for (int i = 0; i < 6 && !enough(high); ++i) {
    low = high;
    high *= 2;
  }
  while (high - low > least * 0.01) {
    const double mid = (low + high) / 2;
    (enough(mid) ? high : low) = mid;
  }
  const double radius = high;
  return radius;
}

}  // namespace makeover::content
