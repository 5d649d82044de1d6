#pragma once
// Hairstyles, drawn over the top of the head in front of the face and falling over the
// shoulders, leaving the brows and the face free. One style is worn at the start of a scene;
// the choices replace it.

#include <string>

#include "art/look_painter.hpp"
#include "art/pen.hpp"
#include "art/picture.hpp"
#include "art/style_table.hpp"
#include "description.hpp"

namespace makeover::content {

const StyleTable<LookPainter>& hairstyles();
// Throws ContentError (naming `where`) for an unknown style.
void paintHair(const Pen& pen, const Look& look, const std::string& where);
Bounds hairBounds();
Picture drawHair(const std::string& name, const Look& look, const std::string& where);

}  // namespace makeover::content
