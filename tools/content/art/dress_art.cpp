/*
 * Paints the upper part of a garment, in one of six styles, as vector shapes in a picture. A
 * look's style name picks a painter from a table; the painter lays down the body in a shaded cloth
 * first and the trimmings after it, since later shapes cover earlier ones. Five of the painters
 * give only a neckline and share one shoulder outline, while the strapless one builds its own. The
 * look's two colours tint nearly everything, so one style serves many looks.
 */
#include "art/dress_art.hpp"

#include "art/picture.hpp"
#include "art/portrait_geometry.hpp"

namespace makeover::content {

namespace {

constexpr double cx = kFaceCentreX;
constexpr double kLine = kPortraitLine;
// Points are given from the face's centre, so a pair on both sides differs only in the sign of x:
// the loops over m = -1 and 1 rely on this.
constexpr auto at = fromFaceCentre;

// The shoulders from one side to the other, with `neckline` (left to right) between them.
Ring garment(const Polyline& neckline) {
  // The ring starts at the lower left, climbs that shoulder, follows the neckline and goes down
  // the right side; closing it makes the bottom edge. The neckline must not be empty and must run
  // left to right, or the outline crosses itself.
  Ring out =
      spline({at(-4.08, face::kBustBottom), at(-3.75, -4.7), at(-3.35, -4.3), at(-2.4, -4.05)}, 8);
  const Polyline leftShoulder = spline({at(-2.4, -4.05), neckline.front()}, 4);
  // Each piece begins on the point where the last one ended, so its first point is skipped to keep
  // doubles out of the ring.
  out.insert(out.end(), leftShoulder.begin() + 1, leftShoulder.end());
  out.insert(out.end(), neckline.begin() + 1, neckline.end());
  const Polyline right = spline({neckline.back(), at(2.4, -4.05), at(3.35, -4.3), at(3.75, -4.7),
                                 at(4.08, face::kBustBottom)},
                                8);
  out.insert(out.end(), right.begin() + 1, right.end());
  return out;
}

// The shading runs between fixed heights, not the garment's own, so every style is lit alike
// whatever its neckline.
std::string cloth(const Pen& pen, Colour c) {
  return pen.linear(at(0, -3.4), at(0, -6.4),
                    {{0, lighter(c, 0.2)}, {0.5, c}, {1, darker(c, 0.15)}});
}

// The garment below `neckline`, drawn in the look's cloth and outlined.
Shape dressed(const Pen& pen, const Look& l, const Polyline& neckline) {
  Shape shape = shapeOf(garment(neckline));
  pen.fillOutlined(shape, cloth(pen, l.colour), darker(l.colour, 0.4), kLine);
  return shape;
}

void tee(const Pen& pen, const Look& l) {
  const Polyline neck =
      spline({at(-0.95, -3.4), at(-0.6, -3.85), at(0, -3.98), at(0.6, -3.85), at(0.95, -3.4)}, 10);
  dressed(pen, l, neck);
  pen.stroke(offsetLine(neck, [](double) { return -0.09; }), l.accent, 0.07, 0.9);
  pen.fillOutlined(shapeOf(heart(at(1.2, -4.7), 0.4)), l.accent, darker(l.colour, 0.3), 0.025);
}

// Strapless, so it can't use the shared outline with its shoulders. The sides and the neckline
// share no end points here, hence nothing is skipped when they are joined: a short straight edge
// links (-2.45, -4.7) to (-2.2, -4.15).
void gown(const Pen& pen, const Look& l) {
  const Polyline neck = spline(
      {at(-2.2, -4.15), at(-1.05, -3.95), at(0, -4.35), at(1.05, -3.95), at(2.2, -4.15)}, 10);
  Ring body = spline({at(-3.37, face::kBustBottom), at(-2.45, -4.7)}, 4);
  body.insert(body.end(), neck.begin(), neck.end());
  const Polyline rightSide = spline({at(2.45, -4.7), at(3.37, face::kBustBottom)}, 4);
  body.insert(body.end(), rightSide.begin(), rightSide.end());
  const Shape gownShape = shapeOf(body);
  pen.fillOutlined(gownShape, cloth(pen, l.colour), darker(l.colour, 0.4), kLine);
  pen.stroke(offsetLine(neck, [](double) { return -0.08; }), l.accent, 0.1, 0.95);
  for (Point p : scattered({gownShape}, 28, 0.3, 7)) {
    pen.fill(shapeOf(sparkle(p, 0.09, 20)), kWhite, 0.85);
  }
  pen.fillOutlined(shapeOf(star(at(0, -4.5), 0.22, 0.1, 5)), l.accent, darker(l.accent, 0.3), 0.02);
}

void princess(const Pen& pen, const Look& l) {
  const Polyline neck =
      spline({at(-1.3, -3.7), at(-1.2, -4.15), at(0, -4.2), at(1.2, -4.15), at(1.3, -3.7)}, 10);
  dressed(pen, l, neck);
  // Puffed sleeves over the shoulders.
  for (double m : {-1.0, 1.0}) {
    const Shape sleeve = shapeOf(ellipse(at(m * 2.7, -4.35), 0.85, 0.62, 36));
    // The light's centre sits a little inward of the sleeve's own and above it, which makes the
    // puff look round.
    pen.fillOutlined(
        sleeve, pen.radial(at(m * 2.55, -4.1), 0.9, {{0, lighter(l.colour, 0.4)}, {1, l.colour}}),
        darker(l.colour, 0.4), kLine);
    pen.stroke(arc(at(m * 2.7, -4.35), 0.55, 0.4, 30, 150, 12), lighter(l.colour, 0.55), 0.05, 0.7);
  }
  // Lace along the neckline and a gem.
  const Polyline lace = offsetLine(neck, [](double) { return -0.07; });
  // Eleven beads from 0.05 to 0.05 + 0.09 * 10 = 0.95 of the lace's length, so both ends keep the
  // same margin.
  for (int i = 0; i < 11; ++i) {
    pen.fill(shapeOf(ellipse(pointAt(lace, length(lace) * (0.05 + 0.09 * i)), 0.07, 0.07, 14)),
             l.accent, 0.95);
  }
  pen.fillOutlined(shapeOf(heart(at(0, -4.55), 0.34)), Colour{0.95, 0.3, 0.55}, kWhite, 0.03);
}

void starTop(const Pen& pen, const Look& l) {
  const Polyline neck = spline(
      {at(-0.9, -3.45), at(-0.35, -3.95), at(0, -4.25), at(0.35, -3.95), at(0.9, -3.45)}, 10);
  dressed(pen, l, neck);
  pen.stroke(offsetLine(neck, [](double) { return -0.08; }), lighter(l.colour, 0.5), 0.07, 0.9);
  pen.fillOutlined(shapeOf(star(at(0.95, -4.75), 0.5, 0.23, 5, 95)), l.accent,
                   darker(l.accent, 0.35), 0.03);
  // Placed clear of the big star: the nearest, at x 1.9, reaches in to 1.76, and the big one ends
  // at 1.45.
  for (Point p : {at(-1.3, -4.5), at(-2.2, -4.9), at(1.9, -4.35), at(-0.5, -5.1)}) {
    pen.fill(shapeOf(star(p, 0.14, 0.065, 5)), l.accent, 0.9);
  }
}

// A round white-edged collar of soft ruffles, with buttons down the front.
void ruffle(const Pen& pen, const Look& l) {
  const Polyline neck =
      spline({at(-1.0, -3.42), at(-0.65, -3.9), at(0, -4.02), at(0.65, -3.9), at(1.0, -3.42)}, 10);
  dressed(pen, l, neck);
  const Polyline collar = offsetLine(neck, [](double) { return -0.18; });
  const double total = length(collar);
  // The ruffles are 0.52 wide but only about 0.3 apart, so each laps over the one before and the
  // collar shows no gaps.
  for (int i = 0; i < 9; ++i) {
    const Point p = pointAt(collar, total * (0.06 + 0.11 * i));
    pen.fillOutlined(shapeOf(ellipse(p, 0.26, 0.2, 20)), l.accent, darker(l.accent, 0.3),
                     kLine * 0.8);
  }
  for (int i = 0; i < 3; ++i) {
    const Shape button = shapeOf(ellipse(at(0, -4.5 - 0.42 * i), 0.1, 0.1, 16));
    pen.fillOutlined(button, l.accent, darker(l.colour, 0.35), kLine * 0.8);
  }
}

// A sailor collar: a wide square collar edged with stripes, and a bow at the point.
void sailor(const Pen& pen, const Look& l) {
  const Polyline neck =
      spline({at(-0.95, -3.4), at(-0.5, -3.95), at(0, -4.4), at(0.5, -3.95), at(0.95, -3.4)}, 10);
  dressed(pen, l, neck);
  for (double m : {-1.0, 1.0}) {
    // Each flap stops 0.2 short of the middle; the bow, painted later at the same height, bridges
    // the gap.
    const Ring flap = closedSpline({at(m * 0.95, -3.4), at(m * 2.3, -3.95), at(m * 2.1, -4.55),
                                    at(m * 0.2, -4.55), at(m * 0.55, -4.0)},
                                   6);
    pen.fillOutlined(shapeOf(flap), l.accent, darker(l.accent, 0.35), kLine);
    pen.stroke(
        spline({at(m * 1.05, -3.6), at(m * 2.05, -4.05), at(m * 1.92, -4.4), at(m * 0.4, -4.42)},
               6),
        kWhite, 0.05, 0.95);
  }
  // Mixed with a fixed red so that the bow stands out from the flaps, which are in the plain
  // accent.
  const Colour bowColour = mix(l.accent, Colour{0.95, 0.25, 0.4}, 0.6);
  for (double m : {-1.0, 1.0}) {
    const Ring loop = closedSpline({at(0, -4.55), at(m * 0.5, -4.3), at(m * 0.55, -4.75)}, 8);
    pen.fillOutlined(shapeOf(loop), bowColour, darker(bowColour, 0.35), kLine);
  }
  // The knot comes last to hide the point where the two loops meet.
  pen.fillOutlined(shapeOf(ellipse(at(0, -4.55), 0.12, 0.12, 16)), bowColour,
                   darker(bowColour, 0.35), kLine);
}

}  // namespace

// Built on the first call and kept from then on, so the reference stays valid. A new style needs
// its painter and an entry here.
const StyleTable<LookPainter>& dresses() {
  static const StyleTable<LookPainter> table("dress", {{"tee", tee},
                                                       {"gown", gown},
                                                       {"princess", princess},
                                                       {"starTop", starTop},
                                                       {"ruffle", ruffle},
                                                       {"sailor", sailor}});
  return table;
}

Bounds dressBounds() {
  // The outline reaches 4.08 to either side and the highest neckline -3.4; the rest is room for
  // the strokes' width. A painter that goes beyond this needs wider bounds.
  return Bounds{cx - 4.15, face::kBustBottom - 0.05, cx + 4.15, -3.3, false};
}

// The style is looked up before anything is painted, so an unknown one throws with the picture
// untouched; `where` goes into the message.
void paintDress(const Pen& pen, const Look& look, const std::string& where) {
  dresses().find(look.style, where + "style: ")(pen, look);
}

Picture drawDress(const std::string& name, const Look& look, const std::string& where) {
  Picture picture{name, Svg(dressBounds(), 150)};
  paintDress(Pen(picture.svg), look, where);
  return picture;
}

}  // namespace makeover::content
