#pragma once
// Backgrounds behind the model, a screen high: a pastel room with a mirror's lights, a festive
// stage at sunset, a sky for the launch screen.

#include <string>

#include "art/look_painter.hpp"
#include "art/picture.hpp"
#include "art/style_table.hpp"
#include "description.hpp"

namespace makeover::content {

const StyleTable<LookPainter>& backgrounds();
// Throws ContentError (naming `where`) for an unknown style.
Picture drawBackground(const std::string& name, const Look& look, const std::string& where);

}  // namespace makeover::content
