#pragma once
// A picture's opacity, pixel by pixel, over the drawing units it covers: decoded from a
// rasterised layer, or rasterised here from the shapes a layer paints.

#include <cstdint>
#include <filesystem>
#include <vector>

#include "geometry.hpp"

namespace makeover::content {

struct AlphaMask {
  int width = 0, height = 0;
  Bounds bounds;  // the drawing units the pixels cover, row 0 at the top
  std::vector<std::uint8_t> alpha;

  double pixelsPerUnit() const { return width / bounds.width(); }
  Point centreOf(int column, int row) const;
};

// Fully opaque inside any of the shapes (sampled at pixel centres), clear elsewhere.
AlphaMask rasterise(const std::vector<Shape>& shapes, const Bounds& bounds, int width, int height);

// The alpha channel of a PNG laid over `bounds`; throws ContentError when it cannot be read.
AlphaMask readPngAlpha(const std::filesystem::path& file, const Bounds& bounds);

// The share of visible pixels (alpha at least `threshold`) that lie within `radius` of a
// centre; 1 for a picture with no visible pixel.
double coveredShare(const AlphaMask& mask, const std::vector<Point>& centres, double radius,
                    std::uint8_t threshold);

}  // namespace makeover::content
