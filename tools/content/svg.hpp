#pragma once
// Writes one SVG picture. Drawing units are those of the picture (model units, or canvas
// pixels for the interface) with y upwards; the document maps its bounds onto whole pixels at
// a given density. Output is plain text with fixed number formatting, so the same drawing
// always gives the same bytes.

#include <string>
#include <vector>

#include "colour.hpp"
#include "geometry.hpp"

namespace makeover::content {

struct Stop {
  double offset = 0;  // 0..1
  Colour colour;
  double opacity = 1;
};

class Svg {
 public:
  // The bounds grow to whole pixels at `pixelsPerUnit`.
  Svg(Bounds bounds, double pixelsPerUnit);

  int width() const { return width_; }
  int height() const { return height_; }
  double pixelsPerUnit() const { return ppu_; }
  const Bounds& bounds() const { return bounds_; }

  // Gradients in drawing units; each returns the paint that refers to it.
  std::string linear(Point from, Point to, const std::vector<Stop>& stops);
  std::string radial(Point centre, double radius, const std::vector<Stop>& stops);
  // A soft edge: shapes drawn with it are blurred by `radius` drawing units.
  std::string blur(double radius);

  void fill(const Shape& shape, const std::string& paint, double opacity = 1,
            const std::string& filter = "");
  void fill(const Shape& shape, Colour colour, double opacity = 1);
  void outline(const Shape& shape, Colour colour, double width, double opacity = 1);
  void fillOutlined(const Shape& shape, const std::string& paint, Colour line, double width);
  void stroke(const Polyline& line, Colour colour, double width, double opacity = 1,
              const std::string& dashes = "");
  void strokeRing(const Ring& ring, Colour colour, double width, double opacity,
                  const std::string& dashes);

  // A group that draws only inside the shape, until endGroup; groups nest.
  void beginClipped(const Shape& clip);
  void endGroup();

  std::string text() const;

 private:
  std::string path(const Shape& shape) const;
  std::string nextId(const char* prefix);

  Bounds bounds_;
  double ppu_;
  int width_ = 0, height_ = 0;
  int ids_ = 0;
  int open_ = 0;
  std::string defs_;
  std::string body_;
};

// Numbers as the pictures and scenes write them: at most four decimals, no trailing zeros.
std::string number(double v);

}  // namespace makeover::content
