/*
 * Collects a drawing in two strings, definitions and body, which text() joins into one document.
 * Gradients and blurs go into the definitions and come back as a url(#id) reference, which the
 * caller passes to fill; shapes go into the body in call order, so later ones cover earlier ones.
 * Coordinates are written in drawing units throughout, and a single matrix in text() turns them
 * into pixels.
 */
#include "svg.hpp"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace makeover::content {

std::string number(double v) {
  double rounded = std::round(v * 10000.0) / 10000.0;
  // A tiny negative such as -0.00001 rounds to -0, which equals 0 and so is replaced by plain 0.
  if (rounded == 0) rounded = 0;  // no "-0"
  char buffer[64];
  auto [end, ec] =
      std::to_chars(buffer, buffer + sizeof buffer, rounded, std::chars_format::fixed, 4);
  // Fails when the digits outgrow the buffer, as for 1e60.
  if (ec != std::errc()) throw std::runtime_error("a number cannot be written");
  std::string s(buffer, end);
  while (!s.empty() && s.back() == '0') s.pop_back();
  // The four forced decimals guarantee a point where the stripping of zeros stops: 100 goes from
  // 100.0000 to "100." and then to 100.
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

Svg::Svg(Bounds bounds, double pixelsPerUnit) : bounds_(bounds), ppu_(pixelsPerUnit) {
  // The 1e-6 absorbs floating-point noise, so 100.0000001 pixels stay 100 while 100.5 become 101.
  // Empty bounds still give one pixel.
  width_ = std::max(1, static_cast<int>(std::ceil(bounds.width() * ppu_ - 1e-6)));
  height_ = std::max(1, static_cast<int>(std::ceil(bounds.height() * ppu_ - 1e-6)));
  // Centred on the same point, at exactly whole pixels.
  const Point c = bounds.centre();
  // Example: 10.05 units at 10 pixels per unit need 101 pixels, so the bounds widen to 10.1 units,
  // 0.025 on each side.
  bounds_.minX = c.x - width_ / ppu_ / 2;
  bounds_.maxX = c.x + width_ / ppu_ / 2;
  bounds_.minY = c.y - height_ / ppu_ / 2;
  bounds_.maxY = c.y + height_ / ppu_ / 2;
}

// Gradients, filters and clips share one counter, so no id repeats within a picture, whatever the
// prefix.
std::string Svg::nextId(const char* prefix) {
  return prefix + std::to_string(++ids_);
}

namespace {
std::string stopsText(const std::vector<Stop>& stops) {
  std::string out;
  for (const Stop& s : stops) {
    out += "<stop offset=\"" + number(s.offset) + "\" stop-color=\"" + hex(s.colour) +
           "\" stop-opacity=\"" + number(s.opacity) + "\"/>";
  }
  return out;
}
}  // namespace

// With userSpaceOnUse the end points are positions in the drawing, not fractions of the painted
// shape's box, so one paint can run on across several shapes.
std::string Svg::linear(Point from, Point to, const std::vector<Stop>& stops) {
  const std::string id = nextId("g");
  defs_ += "<linearGradient id=\"" + id + "\" gradientUnits=\"userSpaceOnUse\" x1=\"" +
           number(from.x) + "\" y1=\"" + number(from.y) + "\" x2=\"" + number(to.x) + "\" y2=\"" +
           number(to.y) + "\">" + stopsText(stops) + "</linearGradient>\n";
  return "url(#" + id + ")";
}

std::string Svg::radial(Point centre, double radius, const std::vector<Stop>& stops) {
  const std::string id = nextId("g");
  defs_ += "<radialGradient id=\"" + id + "\" gradientUnits=\"userSpaceOnUse\" cx=\"" +
           number(centre.x) + "\" cy=\"" + number(centre.y) + "\" r=\"" + number(radius) + "\">" +
           stopsText(stops) + "</radialGradient>\n";
  return "url(#" + id + ")";
}

// The filter region extends half the shape's box beyond each side; blur that spreads further is
// cut off.
std::string Svg::blur(double radius) {
  const std::string id = nextId("f");
  defs_ += "<filter id=\"" + id +
           "\" x=\"-50%\" y=\"-50%\" width=\"200%\" height=\"200%\"><feGaussianBlur "
           "stdDeviation=\"" +
           number(radius) + "\"/></filter>\n";
  return "url(#" + id + ")";
}

namespace {
// Path data for the points: a move to the first, lines to the rest.
void appendPoints(std::string& d, const std::vector<Point>& points) {
  for (std::size_t i = 0; i < points.size(); ++i) {
    d.push_back(i == 0 ? 'M' : 'L');
    d.append(number(points[i].x)).push_back(' ');
    d.append(number(points[i].y));
  }
}
}  // namespace

std::string Svg::path(const Shape& shape) const {
  std::string d;
  for (const Ring& r : shape.rings) {
    // A lone Z without a move before it would be invalid path data.
    if (r.empty()) continue;
    appendPoints(d, r);
    d.push_back('Z');
  }
  return d;
}

// Under the even-odd rule a ring inside another cuts a hole, whichever way either one runs.
void Svg::fill(const Shape& shape, const std::string& paint, double opacity,
               const std::string& filter) {
  body_ += "<path fill-rule=\"evenodd\" d=\"" + path(shape) + "\" fill=\"" + paint + "\"";
  if (opacity < 1) body_ += " fill-opacity=\"" + number(opacity) + "\"";
  if (!filter.empty()) body_ += " filter=\"" + filter + "\"";
  body_ += "/>\n";
}

void Svg::fill(const Shape& shape, Colour colour, double opacity) {
  fill(shape, hex(colour), opacity);
}

void Svg::outline(const Shape& shape, Colour colour, double width, double opacity) {
  body_ += "<path d=\"" + path(shape) + "\" fill=\"none\" stroke=\"" + hex(colour) +
           "\" stroke-width=\"" + number(width) +
           "\" stroke-linejoin=\"round\" stroke-linecap=\"round\"";
  if (opacity < 1) body_ += " stroke-opacity=\"" + number(opacity) + "\"";
  body_ += "/>\n";
}

void Svg::fillOutlined(const Shape& shape, const std::string& paint, Colour line, double width) {
  fill(shape, paint);
  outline(shape, line, width);
}

void Svg::stroke(const Polyline& line, Colour colour, double width, double opacity,
                 const std::string& dashes) {
  if (line.size() < 2) return;
  std::string d;
  appendPoints(d, line);
  body_ += "<path d=\"" + d + "\" fill=\"none\" stroke=\"" + hex(colour) + "\" stroke-width=\"" +
           number(width) + "\" stroke-linejoin=\"round\" stroke-linecap=\"round\"";
  if (opacity < 1) body_ += " stroke-opacity=\"" + number(opacity) + "\"";
  if (!dashes.empty()) body_ += " stroke-dasharray=\"" + dashes + "\"";
  body_ += "/>\n";
}

void Svg::strokeRing(const Ring& ring, Colour colour, double width, double opacity,
                     const std::string& dashes) {
  Polyline closed = ring;
  // Repeating the first point draws the closing side. An empty ring stays empty, and stroke drops
  // it.
  if (!ring.empty()) closed.push_back(ring.front());
  stroke(closed, colour, width, opacity, dashes);
}

// Must be paired with endGroup: open_ counts the groups still open, and text() refuses to write
// until it is back to 0.
void Svg::beginClipped(const Shape& clip) {
  const std::string id = nextId("c");
  defs_ += "<clipPath id=\"" + id + "\"><path clip-rule=\"evenodd\" d=\"" + path(clip) +
           "\"/></clipPath>\n";
  body_ += "<g clip-path=\"url(#" + id + ")\">\n";
  ++open_;
}

void Svg::endGroup() {
  if (open_ == 0) throw std::logic_error("an SVG group was closed that was never opened");
  body_ += "</g>\n";
  --open_;
}

// Pixel x is (x - minX) * ppu and pixel y is (maxY - y) * ppu. With minX -5, maxY 10 and 2 pixels
// per unit, (-5, 10) lands on (0, 0) and the origin on (10, 20).
std::string Svg::text() const {
  if (open_ != 0) throw std::logic_error("an SVG group was left open");
  // Drawing units, y up, onto pixels, y down.
  const std::string map = "matrix(" + number(ppu_) + " 0 0 " + number(-ppu_) + " " +
                          number(-bounds_.minX * ppu_) + " " + number(bounds_.maxY * ppu_) + ")";
  const std::string w = std::to_string(width_), h = std::to_string(height_);
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h +
         "\" viewBox=\"0 0 " + w + " " + h + "\">\n<defs>\n" + defs_ + "</defs>\n<g transform=\"" +
         map + "\">\n" + body_ + "</g>\n</svg>\n";
}

}  // namespace makeover::content
