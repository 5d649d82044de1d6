/*
 * Makes opacity masks, either by scan-converting shapes or by decoding a PNG, and measures how
 * much of a mask's visible area a set of discs covers. Both makers lay the pixels out alike, row 0
 * at the top and one byte each, so coveredShare works on either. The functions share one mapping
 * between pixels and drawing units, in which a pixel stands for the point at its centre.
 */
#include "alpha_mask.hpp"

#include <png.h>

#include <algorithm>
#include <cmath>

#include "content_error.hpp"

namespace makeover::content {

// The scale comes from the width alone, so the bounds must have the picture's proportions. With
// 100 pixels to a unit, minX 0 and maxY 1, pixel (0, 0) has its centre at (0.005, 0.995).
Point AlphaMask::centreOf(int column, int row) const {
  const double ppu = pixelsPerUnit();
  return {bounds.minX + (column + 0.5) / ppu, bounds.maxY - (row + 0.5) / ppu};
}

AlphaMask rasterise(const std::vector<Shape>& shapes, const Bounds& bounds, int width, int height) {
  AlphaMask mask{width, height, bounds, std::vector<std::uint8_t>(std::size_t(width) * height, 0)};
  // Scan lines: per shape, even-odd spans between the crossings of its edges.
  std::vector<double> crossings;
  for (int row = 0; row < height; ++row) {
    const double y = mask.centreOf(0, row).y;
    for (const Shape& shape : shapes) {
      // Crossings are gathered from all rings of one shape, so an inner ring cuts a hole, but not
      // across shapes, so overlapping shapes add up.
      crossings.clear();
      for (const Ring& r : shape.rings) {
        // j trails i and starts at the last point, which closes the ring. An empty ring skips the
        // loop.
        for (std::size_t i = 0, j = r.size() - 1; i < r.size(); j = i++) {
          const Point a = r[i], b = r[j];
          // A point exactly on the line counts as below it, so a corner the outline passes through
          // is crossed once and the crossings stay even in number. Level edges fail the test,
          // which keeps the division from meeting zero.
          if ((a.y > y) != (b.y > y))
            crossings.push_back(a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y));
        }
      }
      std::sort(crossings.begin(), crossings.end());
      for (std::size_t k = 0; k + 1 < crossings.size(); k += 2) {
        const double ppu = mask.pixelsPerUnit();
        // Takes the pixels whose centres lie in the span. At 100 pixels to a unit, a span from
        // 0.012 to 0.034 gives ceil(0.7) = 1 to floor(2.9) = 2; a span between two centres gives
        // from > to and paints nothing.
        const int from =
            std::max(0, static_cast<int>(std::ceil((crossings[k] - bounds.minX) * ppu - 0.5)));
        const int to = std::min(
            width - 1, static_cast<int>(std::floor((crossings[k + 1] - bounds.minX) * ppu - 0.5)));
        for (int c = from; c <= to; ++c) mask.alpha[std::size_t(row) * width + c] = 255;
      }
    }
  }
  return mask;
}

AlphaMask readPngAlpha(const std::filesystem::path& file, const Bounds& bounds) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, file.c_str())) {
    throw ContentError(file.string() + ": cannot be read as a PNG (" + image.message + ")");
  }
  // Asks libpng to convert whatever the file holds to four bytes a pixel, alpha last; a file
  // without alpha comes out opaque. It must be set before the buffer is sized.
  image.format = PNG_FORMAT_RGBA;
  std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
    const std::string why = image.message;
    png_image_free(&image);
    throw ContentError(file.string() + ": cannot be decoded (" + why + ")");
  }
  AlphaMask mask{static_cast<int>(image.width), static_cast<int>(image.height), bounds, {}};
  mask.alpha.resize(std::size_t(mask.width) * mask.height);
  for (std::size_t i = 0; i < mask.alpha.size(); ++i) mask.alpha[i] = pixels[i * 4 + 3];
  return mask;
}

double coveredShare(const AlphaMask& mask, const std::vector<Point>& centres, double radius,
                    std::uint8_t threshold) {
  // Each disc marks, row by row, the span of pixel centres within it.
  std::vector<std::uint8_t> covered(mask.alpha.size(), 0);
  const double ppu = mask.pixelsPerUnit();
  const double r = radius * ppu;  // in pixels
  for (Point c : centres) {
    // The inverse of centreOf: in these coordinates column c has its centre at exactly c.
    const double cx = (c.x - mask.bounds.minX) * ppu - 0.5;
    const double cy = (mask.bounds.maxY - c.y) * ppu - 0.5;
    const int y0 = std::max(0, static_cast<int>(std::ceil(cy - r)));
    const int y1 = std::min(mask.height - 1, static_cast<int>(std::floor(cy + r)));
    for (int row = y0; row <= y1; ++row) {
      const double dy = row - cy;
      // Rounding can make the difference slightly negative on a disc's edge rows, and the root
      // would then be NaN.
      const double half = std::sqrt(std::max(0.0, r * r - dy * dy));
      const int x0 = std::max(0, static_cast<int>(std::ceil(cx - half)));
      const int x1 = std::min(mask.width - 1, static_cast<int>(std::floor(cx + half)));
      // The disc lies beside the picture or passes between two centres on this row; the fill below
      // would get a reversed range.
      if (x0 > x1) continue;
      std::fill(covered.begin() + std::ptrdiff_t(row) * mask.width + x0,
                covered.begin() + std::ptrdiff_t(row) * mask.width + x1 + 1, std::uint8_t{1});
    }
  }
  long visible = 0, hit = 0;
  for (std::size_t i = 0; i < mask.alpha.size(); ++i) {
    if (mask.alpha[i] < threshold) continue;
    ++visible;
    hit += covered[i];
  }
  return visible == 0 ? 1.0 : static_cast<double>(hit) / static_cast<double>(visible);
}

}  // namespace makeover::content
