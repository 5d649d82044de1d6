#pragma once
// How a style of look (a hairstyle, a dress, a background) is painted: through a pen, in the
// model's frame (or the screen's, for backgrounds), in the look's colours.

#include "art/pen.hpp"
#include "description.hpp"

namespace makeover::content {

using LookPainter = void (*)(const Pen& pen, const Look& look);

}  // namespace makeover::content
