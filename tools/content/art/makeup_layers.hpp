#pragma once
// The makeup layers: what each region paints, how its dots are laid out, and how it is drawn.
// One plan per layer; the same plan gives the layer's picture, its guide and its dots.

#include <functional>
#include <vector>

#include "art/picture.hpp"
#include "art/portrait_geometry.hpp"
#include "description.hpp"

namespace makeover::content {

struct LayerPlan {
  std::vector<Shape> painted;      // everything the layer draws, together
  std::vector<Shape> dotArea;      // dots evenly over these, or
  std::vector<Polyline> dotLines;  // dots evenly along these
  std::function<void(Svg&)> draw;  // draws the layer in the model's frame
  double pixelsPerUnit = 300;
};

// The regions of an eye; the rest lie on the face.
bool isEyeRegion(const Region& region);
// Every region a step may name, for messages.
const std::vector<std::string>& regionNames();

// Throws ContentError (naming `step.where`) for an unknown region or motif.
LayerPlan planLayer(const PaintStep& step, Side side);
LayerPlan planPowderVeil(const PowderDescription& powder);

// The layer's picture and its guide's: a dotted outline of the area (or a dotted stroke with
// an arrow along a line) and a sparkle, faint enough not to read as makeup.
Picture layerPicture(const std::string& name, const LayerPlan& plan);
Picture guidePicture(const std::string& name, const LayerPlan& plan, Colour halo);

}  // namespace makeover::content
