#pragma once
// Backgrounds behind the model, a screen high: a pastel room with a mirror's lights, a festive
// stage at sunset, a sky for the launch screen.

#include <string>

#include "art/look_painter.hpp"
#include "art/pen.hpp"
#include "art/picture.hpp"
#include "art/style_table.hpp"
#include "description.hpp"

namespace makeover::content {

// A background's size in world units, about the origin.
inline constexpr double kBackgroundHalfWidth = 3.0;
inline constexpr double kBackgroundHalfHeight = 5.0;

const StyleTable<LookPainter>& backgrounds();
// Paints the background of that look through `pen`; throws like drawBackground.
void paintBackground(const Pen& pen, const Look& look, const std::string& where);
// Throws ContentError (naming `where`) for an unknown style.
Picture drawBackground(const std::string& name, const Look& look, const std::string& where);

}  // namespace makeover::content
