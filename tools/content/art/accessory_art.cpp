/*
 * Draws three pictures as vector art: a necklace, a raised hand and a pointing hand. Each function
 * first builds its outlines, then takes their bounds, since the Svg needs its size when it is
 * made, and then paints from back to front through a Pen. What is painted later hides what lies
 * beneath, so the order of the fills is part of the drawing.
 */
#include "art/accessory_art.hpp"

#include <algorithm>

#include "art/pen.hpp"
#include "art/portrait_geometry.hpp"

namespace makeover::content {

namespace {

constexpr double kPixels = 220;

// The necklace's curve round the neck, left to right.
Polyline necklaceLine() {
  // The ends and the inner points mirror each other in x, so the middle of the line, where the
  // pendant hangs, is level with the face's centre.
  return cubic(fromFaceCentre(-0.86, -3.38), fromFaceCentre(-0.7, -3.95),
               fromFaceCentre(0.7, -3.95), fromFaceCentre(0.86, -3.38), 40);
}

}  // namespace

Picture drawNecklace(const std::string& name, const Look& look) {
  const Polyline line = necklaceLine();
  const Point pendant = pointAt(line, length(line) / 2) + Point{0, -0.2};
  Bounds b = boundsOf(line);
  b.include(pendant + Point{0, -0.25});
  // The bounds follow the thread, not the beads. The margin of 0.12 takes in a bead's radius of
  // 0.055 and its outline.
  Picture p{name, Svg(b.grown(0.12), kPixels)};
  const Pen pen(p.svg);
  pen.stroke(line, darker(look.colour, 0.3), 0.025);
  for (Point bead : evenly(line, 17)) {
    const Shape disc = shapeOf(ellipse(bead, 0.055, 0.055, 20));
    // The gradient's centre and the white spot both sit up and to the left of the bead's middle,
    // as on the pendant, so the light seems to come from one side.
    pen.fillOutlined(disc,
                     pen.radial(bead + Point{-0.02, 0.02}, 0.07,
                                {{0, lighter(look.colour, 0.5)}, {1, look.colour}}),
                     darker(look.colour, 0.35), 0.012);
    pen.fill(shapeOf(ellipse(bead + Point{-0.018, 0.02}, 0.015, 0.015, 10)), kWhite, 0.8);
  }
  const Shape heartShape = shapeOf(heart(pendant, 0.3));
  pen.fillOutlined(heartShape,
                   pen.radial(pendant + Point{-0.04, 0.05}, 0.2,
                              {{0, lighter(look.accent, 0.45)}, {1, look.accent}}),
                   darker(look.accent, 0.4), 0.016);
  pen.fill(shapeOf(sparkle(pendant + Point{-0.05, 0.04}, 0.06)), kWhite, 0.9);
  return p;
}

Picture drawHand(const std::string& name, const Portrait& portrait) {
  const Colour skin = portrait.skin;
  const double line = kPortraitLine;
  // The forearm, from below the screen up to the wrist.
  const Ring arm =
      between(Polyline{{0.05, -2.2}, {0.02, -0.5}}, Polyline{{-0.6, -2.2}, {-0.42, -0.5}});
  const Shape palm = shapeOf(closedSpline(
      {{-0.38, 0.05}, {-0.3, -0.42}, {0.02, -0.58}, {0.32, -0.42}, {0.38, 0.06}, {0.0, 0.2}}, 10));
  // The base is the finger's root, the angle is in degrees anticlockwise from the right, and the
  // length runs to the centre of the rounded tip. The first finger's tip is centred near (-0.33,
  // 0.44) and reaches 0.085 further.
  struct Finger {
    Point base;
    double angle, length;
  };
  const Finger fingers[] = {{{-0.27, 0.02}, 98, 0.42},
                            {{-0.09, 0.08}, 92, 0.5},
                            {{0.09, 0.08}, 87, 0.48},
                            {{0.26, 0.02}, 80, 0.4},
                            {{0.36, -0.3}, 28, 0.36}};
  std::vector<Shape> parts;
  for (const Finger& f : fingers) {
    const Point d = direction(f.angle);
    const Point side = rotated(d, 90) * 0.085;
    const Point end = f.base + d * f.length;
    Polyline outline = {f.base + side};
    // The arc starts on the side where the outline has just come up and ends on the other, so the
    // outline does not cross itself. It closes across the root, which the palm covers.
    const Polyline tip = arc(end, 0.085, 0.085, f.angle + 90, f.angle - 90, 12);
    outline.insert(outline.end(), tip.begin(), tip.end());
    outline.push_back(f.base - side);
    parts.push_back(shapeOf(outline));
  }
  Bounds b = boundsOf(shapeOf(arm));
  b.include(boundsOf(palm));
  for (const Shape& s : parts) b.include(boundsOf(s));
  Picture p{name, Svg(b.grown(0.06), kPixels)};
  const Pen pen(p.svg);
  // One gradient in the hand's own coordinates serves arm, fingers and palm, so the shading runs
  // across the hand as a whole instead of starting again on each finger.
  const std::string shade = pen.linear(
      {-0.4, 0}, {0.4, 0}, {{0, portrait.skinShadow}, {0.5, skin}, {1, lighter(skin, 0.06)}});
  pen.fillOutlined(shapeOf(arm), shade, portrait.outline, line);
  for (const Shape& s : parts) pen.fillOutlined(s, shade, portrait.outline, line);
  // The palm over the fingers' roots hides their outlines there.
  pen.fillOutlined(palm, shade, portrait.outline, line);
  for (const Finger& f : fingers) {
    // Set back 0.02 from the tip's centre, so the nail stays inside the rounded end: 0.06 - 0.02
    // is well under 0.085.
    const Point nail = f.base + direction(f.angle) * (f.length - 0.02);
    pen.fill(shapeOf(ellipse(nail, 0.05, 0.06, 16)), lighter(skin, 0.25), 0.7);
  }
  return p;
}

Picture drawPointingHand(const std::string& name) {
  const Colour glove{1, 0.97, 0.92}, rim{0.55, 0.33, 0.85};
  // Drawn pointing straight up, then turned to the upper left; the fingertip is the origin.
  const Transform turn = Transform::rotate(35);
  auto shape = [&](Ring r) { return transformed(shapeOf(std::move(r)), turn); };
  // Its top is at -0.22 + 0.25 = 0.03, so the origin lies just inside the fingertip, and turning
  // about the origin leaves it there.
  const Shape finger = shape(roundedRect({0, -0.22}, 0.15, 0.5, 0.075));
  const Shape fist = shape(roundedRect({0.07, -0.6}, 0.46, 0.42, 0.15));
  const Shape thumb = shape(roundedRect({-0.18, -0.56}, 0.14, 0.3, 0.07));
  const Shape cuff = shape(roundedRect({0.07, -0.88}, 0.4, 0.16, 0.05));
  Bounds b = boundsOf(fist);
  for (const Shape* s : {&finger, &thumb, &cuff}) b.include(boundsOf(*s));
  // The furthest reach on any side sets all four sides, which keeps the origin in the middle of a
  // square picture. The extra 0.06 leaves room for the outlines and the shifted shadow.
  const double half = std::max({-b.minX, b.maxX, -b.minY, b.maxY}) + 0.06;
  Picture p{name, Svg(Bounds{-half, -half, half, half, false}, kPixels)};
  const Pen pen(p.svg);
  for (const Shape* s : {&cuff, &fist, &thumb, &finger}) {
    // The shift comes after the turn, so the shadow falls down and to the right on the picture,
    // whatever the hand's angle. All the shadows go first, so none darkens a part of the hand.
    pen.fill(transformed(*s, Transform::translate({0.02, -0.03})), kBlack, 0.15);
  }
  pen.fillOutlined(cuff, rim, darker(rim, 0.3), 0.02);
  pen.fillOutlined(fist, glove, rim, 0.025);
  pen.fillOutlined(thumb, glove, rim, 0.025);
  pen.fillOutlined(finger, glove, rim, 0.025);
  return p;
}

}  // namespace makeover::content
