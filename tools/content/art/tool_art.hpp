#pragma once
// The tools the player drags: a brush, a liner pencil, a mascara wand, a lipstick, a tattoo
// pen, a powder puff. Each is drawn at an angle with its working end towards the upper left,
// so that the finger on the handle does not hide the spot being painted.

#include <string>

#include "art/picture.hpp"
#include "art/style_table.hpp"
#include "description.hpp"

namespace makeover::content {

struct ToolArt {
  Picture picture;
  Point tip;         // the working end, from the tool's origin, the picture's centre (world units)
  double tipRadius;  // the trigger area there
  Point grabSize;    // the pressable box around the drawing
  Point grabCentre;  // the drawing's centre, from the tool's origin
};

using ToolPainter = ToolArt (*)(const std::string& name, Colour colour, Colour accent);
const StyleTable<ToolPainter>& toolLooks();

// Throws ContentError (naming `where`) for an unknown style.
ToolArt drawTool(const std::string& name, const std::string& style, Colour colour, Colour accent,
                 const std::string& where);

}  // namespace makeover::content
