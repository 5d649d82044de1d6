/*
 * Forwards each drawing call to the Svg after taking its points through `at` and multiplying its
 * lengths by the scale. Opacities, colours and gradient stops pass through as they are.
 */
#include "art/pen.hpp"

namespace makeover::content {

// Scale comes first, then offset: with scale 0.5 and offset (2, 1), the point (6, 2) lands on (5,
// 2).
Polyline Pen::at(const Polyline& line) const {
  return mapped(line, [this](Point p) { return at(p); });
}

Shape Pen::at(const Shape& shape) const {
  return mapped(shape, [this](Point p) { return at(p); });
}

std::string Pen::linear(Point from, Point to, const std::vector<Stop>& stops) const {
  return svg_.linear(at(from), at(to), stops);
}

std::string Pen::radial(Point centre, double radius, const std::vector<Stop>& stops) const {
  return svg_.radial(at(centre), radius * scale_, stops);
}

std::string Pen::blur(double radius) const {
  return svg_.blur(radius * scale_);
}

// `paint` and `filter` are not mapped here: gradients and blurs made by this pen were already
// scaled when they were created, so make them with the same pen that fills.
void Pen::fill(const Shape& shape, const std::string& paint, double opacity,
               const std::string& filter) const {
  svg_.fill(at(shape), paint, opacity, filter);
}

void Pen::fill(const Shape& shape, Colour colour, double opacity) const {
  svg_.fill(at(shape), colour, opacity);
}

void Pen::outline(const Shape& shape, Colour colour, double width, double opacity) const {
  svg_.outline(at(shape), colour, width * scale_, opacity);
}

void Pen::fillOutlined(const Shape& shape, const std::string& paint, Colour line,
                       double width) const {
  svg_.fillOutlined(at(shape), paint, line, width * scale_);
}

// Hands the shape and width on unmapped, because the other overload maps them; doing it here too
// would apply the scale twice.
void Pen::fillOutlined(const Shape& shape, Colour colour, Colour line, double width) const {
  fillOutlined(shape, hex(colour), line, width);
}

// `dashes` goes through unscaled, unlike the width.
void Pen::stroke(const Polyline& line, Colour colour, double width, double opacity,
                 const std::string& dashes) const {
  svg_.stroke(at(line), colour, width * scale_, opacity, dashes);
}

// Each call needs a matching endGroup() once the clipped drawing is done.
void Pen::beginClipped(const Shape& clip) const {
  svg_.beginClipped(at(clip));
}

void Pen::endGroup() const {
  svg_.endGroup();
}

}  // namespace makeover::content
