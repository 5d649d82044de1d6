#pragma once
// Drawing a tool: parts along the tool's axis (x from the working end towards the handle, y
// across), shaded and outlined, then laid at the tools' angle with the working end towards the
// upper left.

#include <functional>
#include <string>
#include <vector>

#include "art/tool_art.hpp"

namespace makeover::content {

// Tools are drawn this much wider than their slim outline, to read at a glance.
inline constexpr double kChunky = 1.9;

// A shape along the tool's axis: x from `from` to `to`, halfWidth(x) across.
Ring body(double from, double to, const std::function<double(double)>& halfWidth, int steps = 16);
// Rounded ends: a capsule from `from` to `to` of half width `w`.
Ring capsule(double from, double to, double w);
// Dark makeup (liner, mascara) gets a jewel-coloured body, so the tool still reads as bright.
Colour bodyColour(Colour c);

class ToolDrawing {
 public:
  // `across` widens the drawing across the tool's axis.
  explicit ToolDrawing(double across = kChunky) : across_(across) {}

  // A part: its shape in the tool's frame, shaded across it unless plain.
  void part(const Ring& ring, Colour c, bool shine = true);
  void line(const Polyline& l, Colour c, double width);
  // The picture, the tool lying at its angle: the tip (a point in the tool's frame) and the
  // trigger area's radius there, and the pressable box.
  ToolArt finish(const std::string& name, Point tip, double tipRadius) const;

 private:
  struct Part {
    Ring ring;
    Colour colour;
    bool shine;
  };
  struct Line {
    Polyline line;
    Colour colour;
    double width;
  };
  double across_;
  std::vector<Part> parts_;
  std::vector<Line> lines_;
};

// A handle from `from` to `to`, tapering from half width w0 to w1, with a shine along it.
void handle(ToolDrawing& d, double from, double to, double w0, double w1, Colour c);

}  // namespace makeover::content
