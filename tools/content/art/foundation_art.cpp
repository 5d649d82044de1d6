/*
 * Draws the cream, the hint ring and the uneven skin as finished pictures, and describes the
 * makeup layers as plans. A plan holds the shapes that the layer paints, the lines or areas for
 * its dots, and a function that draws it later on a canvas it is given. Shapes and dot lines come
 * from the same curves, so the dots stay on the makeup when a curve is moved. Both sides of the
 * face come from one set of numbers, mirrored by a sign.
 */
#include "art/foundation_art.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "art/portrait_art.hpp"
#include "art/portrait_geometry.hpp"

namespace makeover::content {

namespace {

constexpr double kLayerPixels = kScreenPixelsPerUnit;  // the foundation scene never zooms
constexpr auto at = fromFaceCentre;

// Half a sine wave: 0 at both ends and 1 in the middle. Clamping keeps a fraction slightly outside
// 0 to 1 from giving a negative value.
double bump(double f) {
  return std::sin(std::numbers::pi * std::clamp(f, 0.0, 1.0));
}

double side(Side s) {
  return s == Side::Right ? 1 : -1;
}

// The soft strip under a cheekbone, from by the ear towards the corner of the mouth.
Polyline cheekHollow(Side s) {
  const double m = side(s);
  return spline({at(m * 2.55, -0.3), at(m * 2.2, -0.72), at(m * 1.8, -1.05), at(m * 1.5, -1.2)},
                10);
}
// Along the top of a cheekbone, under the outer half of the eye.
Polyline cheekbone(Side s) {
  const double m = side(s);
  return spline({at(m * 1.05, 0.12), at(m * 1.6, 0.05), at(m * 2.2, 0.3)}, 10);
}
Polyline foreheadLine() {
  return spline({at(-0.55, 2.62), at(0, 2.72), at(0.55, 2.62)}, 10);
}

// Tapers the ribbon to 35% of its width at both ends: a width of 0.17 gives about 0.06 at the tips
// and the full 0.17 in the middle.
Shape strip(const Polyline& line, double width) {
  return shapeOf(ribbon(line, [width](double f) { return width * (0.35 + 0.65 * bump(f)); }));
}

}  // namespace

std::vector<Point> creamSpotPlaces() {
  return {at(0, 2.45), at(-1.55, -0.35), at(1.55, -0.35), at(0, -0.05), at(0, -2.3)};
}

Picture drawCreamSpot(const std::string& name, Colour cream) {
  const double r = kCreamSpotRadius;
  // Drawn round the origin and not in the face's frame, so one picture serves every place where a
  // spot lies.
  Picture p{name, Svg(Bounds{-r - 0.03, -r - 0.03, r + 0.03, r + 0.03, false}, 300)};
  Svg& svg = p.svg;
  // A soft dollop: a slightly uneven round blob, shaded, with a glossy light.
  Ring blob;
  for (int i = 0; i < 48; ++i) {
    const double a = 360.0 * i / 48;
    // The sine needs radians, while the direction takes degrees. Three whole waves fit in a turn,
    // so the blob closes without a step. Its radius varies from 0.2 * 0.92 * 0.94 = 0.173 to 0.2 *
    // 0.92 * 1.06 = 0.195, inside the bounds of 0.23.
    const double wobble = 1 + 0.06 * std::sin(a * 3 * std::numbers::pi / 180);
    blob.push_back(direction(a) * (r * 0.92 * wobble));
  }
  svg.fill(shapeOf(blob),
           svg.radial({-0.05, 0.06}, r * 1.2,
                      {{0, lighter(cream, 0.35)}, {0.6, cream}, {1, darker(cream, 0.12)}}));
  svg.outline(shapeOf(blob), darker(cream, 0.3), 0.012, 0.7);
  svg.fill(shapeOf(ellipse({-0.06, 0.07}, 0.06, 0.035, 20)), kWhite, 0.8);
  return p;
}

Picture drawDabHint(const std::string& name) {
  const double r = kCreamSpotRadius * 1.15;
  Picture p{name, Svg(Bounds{-r - 0.06, -r - 0.06, r + 0.06, r + 0.06, false}, 300)};
  const Ring ring = ellipse({0, 0}, r, r, 48);
  p.svg.strokeRing(ring, Colour{0.6, 0.36, 0.96}, 0.05, 0.35, "");
  // White dashes over the wider purple ring, so the hint shows on light and dark skin. A dash and
  // its gap take 0.095, which gives about 15 dashes round a circle of radius 0.23.
  p.svg.strokeRing(ring, kWhite, 0.022, 0.95, number(0.05) + " " + number(0.045));
  p.svg.fill(shapeOf(sparkle({0, 0}, 0.08, 0)), Colour{1, 0.95, 0.6}, 0.95);
  return p;
}

Picture drawUnevenSkin(const std::string& name) {
  Picture p{name, Svg(faceBounds(), 160)};
  Svg& svg = p.svg;
  const std::string soft = svg.blur(0.14);
  const Colour redness{0.8, 0.3, 0.24};
  const Colour dull{1, 0.92, 0.84};
  // The blurred patches spread past their ellipses, so they are clipped to the face; the group
  // must be ended after the last spot.
  svg.beginClipped(shapeOf(face::outline()));
  // Redness on the cheeks, the nose and the chin, and dull patches that deep skin shows.
  for (Side s : {Side::Right, Side::Left}) {
    svg.fill(shapeOf(ellipse(at(side(s) * 1.5, -0.35), 0.55, 0.4, 32)), hex(redness), 0.28, soft);
  }
  svg.fill(shapeOf(ellipse(at(0, -0.25), 0.26, 0.2, 24)), hex(redness), 0.26, soft);
  svg.fill(shapeOf(ellipse(at(0.15, -2.3), 0.45, 0.28, 24)), hex(redness), 0.2, soft);
  svg.fill(shapeOf(ellipse(at(-0.75, 2.45), 0.55, 0.3, 24)), hex(dull), 0.3, soft);
  svg.fill(shapeOf(ellipse(at(1.6, -1.55), 0.45, 0.3, 24)), hex(dull), 0.28, soft);
  // A few small spots.
  for (Point q : scattered({shapeOf(ellipse(at(0, 0.6), 2.0, 1.6, 32))}, 9, 0.55, 29)) {
    svg.fill(shapeOf(ellipse(q, 0.04, 0.035, 12)), darker(redness, 0.2), 0.28);
  }
  svg.endGroup();
  return p;
}

LayerPlan planFoundationLayer() {
  LayerPlan plan;
  std::vector<Shape> skin = {shapeOf(face::outline())};
  for (Side s : {Side::Right, Side::Left}) skin.push_back(shapeOf(face::ear(s)));
  plan.painted = skin;
  plan.dotArea = skin;
  // An empty function, and not an unset one, so that calling the plan's draw does nothing instead
  // of failing.
  plan.draw = [](Svg&) {};
  plan.pixelsPerUnit = 100;
  return plan;
}

LayerPlan planContour(Colour shade) {
  std::vector<Shape> strips;
  std::vector<Polyline> lines;
  for (Side s : {Side::Right, Side::Left}) {
    strips.push_back(strip(cheekHollow(s), 0.17));
    strips.push_back(strip(face::noseSide(s), 0.06));
    lines.push_back(cheekHollow(s));
    lines.push_back(face::noseSide(s));
  }
  LayerPlan plan;
  plan.pixelsPerUnit = kLayerPixels;
  plan.painted = strips;
  plan.dotLines = lines;
  // Captures by value because the plan outlives this call; references to the local strips would
  // dangle by the time it draws.
  plan.draw = [=](Svg& svg) {
    const std::string soft = svg.blur(0.05);
    for (const Shape& s : strips) svg.fill(s, hex(shade), 0.46, soft);
    // A warm glow along the upper edge of each cheek strip and the inner edge of each nose
    // strip, which deep skin shows.
    const Colour warm{1, 0.8, 0.55};
    for (Side s : {Side::Right, Side::Left}) {
      const double m = side(s);
      // The two hollows run in opposite directions along x, from 2.55 to 1.5 and from -2.55 to
      // -1.5, so their normals point to opposite sides. The sign of m undoes that and puts the
      // glow above both. The offset shrinks from 0.1 in the middle to 0.04 at the tips, following
      // the strip's taper.
      const Polyline cheekEdge =
          offsetLine(cheekHollow(s), [m](double f) { return -m * 0.1 * (0.4 + 0.6 * bump(f)); });
      svg.fill(strip(cheekEdge, 0.06), hex(warm), 0.68, svg.blur(0.02));
      const Polyline noseEdge = offsetLine(face::noseSide(s), [m](double) { return -m * 0.045; });
      svg.fill(strip(noseEdge, 0.025), hex(warm), 0.6, svg.blur(0.012));
    }
  };
  return plan;
}

LayerPlan planHighlighter(Colour glow) {
  std::vector<Shape> strips;
  for (Side s : {Side::Right, Side::Left}) strips.push_back(strip(cheekbone(s), 0.13));
  strips.push_back(strip(face::noseRidge(), 0.07));
  strips.push_back(strip(foreheadLine(), 0.13));
  LayerPlan plan;
  plan.pixelsPerUnit = kLayerPixels;
  plan.painted = strips;
  plan.dotLines = {cheekbone(Side::Right), cheekbone(Side::Left), face::noseRidge(),
                   foreheadLine()};
  plan.draw = [=](Svg& svg) {
    const std::string soft = svg.blur(0.03);
    for (const Shape& s : strips) svg.fill(s, hex(glow), 0.85, soft);
    // A second pass, so that no strip's glow covers another's sparkles. Clipping to the strip cuts
    // off points that would stick out over bare skin.
    for (const Shape& s : strips) {
      svg.beginClipped(s);
      for (Point q : scattered({s}, 6, 0.12, 37)) {
        svg.fill(shapeOf(sparkle(q, 0.06, 15)), kWhite, 0.95);
      }
      svg.endGroup();
    }
  };
  return plan;
}

LayerPlan planBlushOn(Colour colour) {
  std::vector<Shape> cheeks;
  for (Side s : {Side::Right, Side::Left})
    cheeks.push_back(shapeOf(ellipse(at(side(s) * 1.45, -0.3), 0.58, 0.4, 40)));
  LayerPlan plan;
  plan.pixelsPerUnit = kLayerPixels;
  plan.painted = cheeks;
  plan.dotArea = cheeks;
  plan.draw = [=](Svg& svg) {
    for (const Shape& c : cheeks) {
      const Bounds b = boundsOf(c);
      // The radius equals the ellipse's half width, so the colour fades to nothing at its left and
      // right ends. At the top and bottom, 0.4 from the centre, the fade is about 0.69 of the way
      // out and the opacity near 0.4.
      svg.fill(c, svg.radial(b.centre(), 0.58,
                             {{0, colour, 0.72}, {0.55, colour, 0.58}, {1, colour, 0.0}}));
    }
  };
  return plan;
}

}  // namespace makeover::content
