#pragma once
// Dresses and tops, drawn over the shoulders below the neck.

#include <string>

#include "art/look_painter.hpp"
#include "art/pen.hpp"
#include "art/picture.hpp"
#include "art/style_table.hpp"
#include "description.hpp"

namespace makeover::content {

const StyleTable<LookPainter>& dresses();
// Throws ContentError (naming `where`) for an unknown style.
void paintDress(const Pen& pen, const Look& look, const std::string& where);
Bounds dressBounds();
Picture drawDress(const std::string& name, const Look& look, const std::string& where);

}  // namespace makeover::content
