#pragma once
// Draws into a picture through a uniform map, so that one drawing serves at full size in the
// scene and small in a thumbnail. Widths and radii scale with the map.

#include <string>
#include <vector>

#include "svg.hpp"

namespace makeover::content {

class Pen {
 public:
  explicit Pen(Svg& svg) : svg_(svg) {}
  // A pen that first scales by `scale` about the origin and then moves by `offset`.
  Pen(Svg& svg, double scale, Point offset) : svg_(svg), scale_(scale), offset_(offset) {}

  Svg& svg() const { return svg_; }
  Point at(Point p) const { return offset_ + p * scale_; }
  Polyline at(const Polyline& line) const;
  Shape at(const Shape& shape) const;

  std::string linear(Point from, Point to, const std::vector<Stop>& stops) const;
  std::string radial(Point centre, double radius, const std::vector<Stop>& stops) const;
  std::string blur(double radius) const;

  void fill(const Shape& shape, const std::string& paint, double opacity = 1,
            const std::string& filter = "") const;
  void fill(const Shape& shape, Colour colour, double opacity = 1) const;
  void outline(const Shape& shape, Colour colour, double width, double opacity = 1) const;
  void fillOutlined(const Shape& shape, const std::string& paint, Colour line, double width) const;
  void fillOutlined(const Shape& shape, Colour colour, Colour line, double width) const;
  void stroke(const Polyline& line, Colour colour, double width, double opacity = 1,
              const std::string& dashes = "") const;
  void beginClipped(const Shape& clip) const;
  void endGroup() const;

 private:
  Svg& svg_;
  double scale_ = 1;
  Point offset_;
};

// A shape of one ring.
inline Shape shapeOf(Ring r) {
  return Shape{{std::move(r)}};
}

}  // namespace makeover::content
