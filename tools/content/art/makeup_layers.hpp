#pragma once
// The makeup layers: what each region paints, how its dots are laid out, and how it is drawn.
// One plan per layer; the same plan gives the layer's picture, its guide and its dots.

#include <functional>
#include <vector>

#include "art/picture.hpp"
#include "art/portrait_geometry.hpp"
#include "art/style_table.hpp"
#include "description.hpp"

namespace makeover::content {

struct LayerPlan {
  std::vector<Shape> painted;      // everything the layer draws, together
  std::vector<Shape> dotArea;      // dots evenly over these, or
  std::vector<Polyline> dotLines;  // dots evenly along these
  std::function<void(Svg&)> draw;  // draws the layer in the model's frame
  double pixelsPerUnit = 300;
};

// What an eye step paints with, on which eye.
struct EyePaint {
  EyeFrame frame;
  Colour c0, c1;  // the step's colours; c1 is c0 when it names one
  bool glitter = false;
};
using EyeRegionPainter = LayerPlan (*)(const EyePaint& paint);
// The regions a face step may name besides a motif.
using FaceRegionPainter = LayerPlan (*)(Colour c0, Colour c1, bool glitter);

// A motif's shapes, each with the colour it is filled with.
struct MotifShape {
  Shape shape;
  Colour colour;
};
using MotifPainter = std::vector<MotifShape> (*)(Point centre, double size, Colour c0, Colour c1);

const StyleTable<EyeRegionPainter>& eyeRegions();
const StyleTable<FaceRegionPainter>& faceRegions();
const StyleTable<MotifPainter>& motifs();

// The regions of an eye; the rest lie on the face.
bool isEyeRegion(const Region& region);

// Throws ContentError (naming `step.where`) for an unknown region or motif.
LayerPlan planLayer(const PaintStep& step, Side side);
LayerPlan planPowderVeil(const PowderDescription& powder);

// The layer's picture and its guide's: a dotted violet outline of the area on a white halo (or
// a dotted stroke with an arrow along a line) and a sparkle where to start: plain to see on
// any skin and on the white of the eye, and never mistaken for makeup.
Picture layerPicture(const std::string& name, const LayerPlan& plan);
Picture guidePicture(const std::string& name, const LayerPlan& plan);

}  // namespace makeover::content
