#pragma once
// Lays a step's dot colliders out evenly over the region it paints, and sizes the reveal stamp
// so that stamps on all the dots together cover the painted layer.

#include <vector>

#include "alpha_mask.hpp"
#include "geometry.hpp"

namespace makeover::content {

struct DotLayout {
  std::vector<Point> dots;
  double spacing = 0;  // between neighbouring dots
};

// At least `count` dots on an even triangular grid over the shapes (even-odd each), as few
// more as the grid allows.
DotLayout layOutOverArea(const std::vector<Shape>& area, int count);
// Exactly `count` dots spaced evenly along the lines, shared by their lengths.
DotLayout layOutAlongLines(const std::vector<Polyline>& lines, int count);

// The share of a painted layer that counts: pixels at least this opaque are visible.
inline constexpr std::uint8_t kVisibleAlpha = 51;  // 20 %
// Painting must reveal at least this share of the visible layer before the final reveal.
inline constexpr double kRequiredCoverage = 0.90;

// The radius (within which a stamp reveals the layer) that the builder chooses: at least
// three quarters of the spacing, so that a stamp is a little larger than the gap between dots,
// and large enough to cover nearly all of `painted`. A positive `stampOverSpacing` fixes the
// stamp's diameter to that many spacings instead.
double stampRadius(const DotLayout& layout, const std::vector<Shape>& painted,
                   double stampOverSpacing);

// The painted shapes rasterised finely enough to measure their coverage.
AlphaMask rasteriseForCoverage(const std::vector<Shape>& painted);

}  // namespace makeover::content
