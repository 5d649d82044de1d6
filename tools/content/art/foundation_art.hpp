#pragma once
// The foundation scene's own pictures, in the model's frame: the cream the bottle dabs and the
// ring that shows where, the uneven tone of her skin that the foundation evens, and the
// contour, highlighter and blush-on layers. Their colours read on every skin tone: each layer
// pairs a shade that shows on light skin with a glow that shows on deep skin.

#include <string>
#include <vector>

#include "art/makeup_layers.hpp"
#include "art/picture.hpp"

namespace makeover::content {

// Where the cream spots lie: on the forehead, the cheeks, the nose and the chin.
std::vector<Point> creamSpotPlaces();
inline constexpr double kCreamSpotRadius = 0.2;

Picture drawCreamSpot(const std::string& name, Colour cream);
Picture drawDabHint(const std::string& name);  // a dotted ring with a sparkle
// Soft patches of redness and shade, and a few dull ones, that her foundation covers.
Picture drawUnevenSkin(const std::string& name);

// The foundation layer is her own face picture over the uneven patches: its plan has the
// area that the dots cover and nothing to draw.
LayerPlan planFoundationLayer();
LayerPlan planContour(Colour shade);
LayerPlan planHighlighter(Colour glow);
LayerPlan planBlushOn(Colour colour);

}  // namespace makeover::content
