#pragma once
// Hairstyles, drawn over the top of the head in front of the face and falling over the
// shoulders, leaving the brows, the eyes and their lashes free; hair that falls behind her is
// drawn in the same picture, only where her face, neck and shoulders do not cover it. One
// style is worn at the start of a scene; the choices replace it.

#include <string>

#include "art/look_painter.hpp"
#include "art/pen.hpp"
#include "art/picture.hpp"
#include "art/style_table.hpp"
#include "description.hpp"

namespace makeover::content {

struct HairStyle {
  LookPainter front;           // over the top of the head and in front of the shoulders
  LookPainter back = nullptr;  // behind her head and shoulders: shows only beside them
};
const StyleTable<HairStyle>& hairstyles();
// Throws ContentError (naming `where`) for an unknown style.
void paintHair(const Pen& pen, const Look& look, const std::string& where);
Bounds hairBounds();
Picture drawHair(const std::string& name, const Look& look, const std::string& where);

}  // namespace makeover::content
