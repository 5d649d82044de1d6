/*
 * Turns each step of a makeup description into a LayerPlan: the shapes it paints, the dots or
 * lines a guide follows, the resolution, and a draw function run later. planLayer looks the
 * region's name up in the tables of eye and face painters, or builds a motif, and then sets the
 * resolution, which the painters leave alone. Eye painters work in the eye's own frame and convert
 * through e.frame, so one painter serves both eyes; face painters work straight in the model's
 * frame. layerPicture then draws a finished plan as the makeup itself, and guidePicture draws the
 * dashed guide for the same plan, so a plan must be complete before either is called.
 */
#include "art/makeup_layers.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "art/pen.hpp"
#include "content_error.hpp"

namespace makeover::content {

namespace {

constexpr double kEyePixels = 400;  // eye layers are seen zoomed in
constexpr double kFacePixels = 300;
// Pixels grow with the square of this figure: 160 against the face's 300 gives the veil, which
// spans the whole face, about 0.28 times as many pixels for the same area.
constexpr double kVeilPixels = 160;

// The last colour stands in for any that are absent, so a step with one colour gets it as both c0
// and c1. The list must hold at least one colour, since size() - 1 wraps round on an empty one.
Colour at(const std::vector<Colour>& colours, std::size_t i) {
  return colours[std::min(i, colours.size() - 1)];
}

// The clamp makes anything outside 0 to 1 count as an end. Callers pass a scaled or shifted f to
// keep some thickness at one end: bump(f * 0.9) finishes at about 0.31 and not at 0.
double bump(double f) {  // 0 at both ends, 1 in the middle
  return std::sin(std::numbers::pi * std::clamp(f, 0.0, 1.0));
}

// Sparkles scattered over the painted area.
void drawSparkles(Svg& svg, const std::vector<Shape>& within, double size, int count,
                  unsigned seed) {
  // The gap asked for grows with the sparkle's size. Each layer passes its own constant seed, so
  // that layers lying over one another do not share a pattern.
  for (Point p : scattered(within, count, size * 1.6, seed)) {
    svg.fill(shapeOf(sparkle(p, size, 15)), kWhite, 0.9);
  }
}

// Estimates the area by testing the centres of a 60 by 60 grid laid over the bounds. A point
// inside several shapes counts once, so overlaps do not add up.
double areaOf(const std::vector<Shape>& shapes) {
  const Bounds b = boundsOf(shapes);
  const int n = 60;
  int inside = 0;
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      inside += containsAny(
          shapes, {b.minX + (i + 0.5) * b.width() / n, b.minY + (j + 0.5) * b.height() / n});
    }
  }
  // The product is a double before the division, so the share inside is not cut to a whole number:
  // a box of 2 by 1 with 1800 of the 3600 points inside gives 1.
  return b.width() * b.height() * inside / (n * n);
}

// A vertical gradient from `dark` at `from` to `light` at the height `toY`.
std::string vertical(Svg& svg, Point from, double toY, Colour dark, Colour light, double opacity) {
  // Both ends share one x, so the gradient needs no mirroring for the left eye. The far end also
  // thins to 0.85 of the opacity: 0.94 at `from` becomes about 0.8 at `toY`.
  return svg.linear(from, {from.x, toY}, {{0, dark, opacity}, {1, light, opacity * 0.85}});
}

// Shapes filled in one colour, painted with dots along the given lines.
LayerPlan filledAlong(std::vector<Shape> shapes, std::vector<Polyline> dotLines, Colour c,
                      double opacity = 1) {
  LayerPlan plan;
  // Copied here, before the shapes are moved into the draw function below; the other order would
  // leave `painted` empty.
  plan.painted = shapes;
  plan.dotLines = std::move(dotLines);
  // The function owns its shapes, because it runs after this call has returned.
  plan.draw = [shapes = std::move(shapes), c, opacity](Svg& svg) {
    for (const Shape& s : shapes) svg.fill(s, c, opacity);
  };
  return plan;
}

// Strips of colour blurred soft at their edges, painted with dots along the given lines.
LayerPlan softAlong(std::vector<Shape> strips, std::vector<Polyline> dotLines, Colour c,
                    double blur, double opacity) {
  LayerPlan plan;
  plan.painted = strips;
  plan.dotLines = std::move(dotLines);
  plan.draw = [strips = std::move(strips), c, blur, opacity](Svg& svg) {
    // One blur is made for each drawing and shared by all the strips.
    const std::string soft = svg.blur(blur);
    for (const Shape& s : strips) svg.fill(s, hex(c), opacity, soft);
  };
  return plan;
}

// Plans the lid's colour between the lash line and the crease, with a darker line laid over it
// along the lashes.
LayerPlan upperLidLayer(const EyePaint& e) {
  const Point centre = e.frame.centre;
  LayerPlan plan;
  const Shape lid = e.frame.toModel(shapeOf(between(eye::upperLid(), eye::crease())));
  // The thickness value starts at 0.02, peaks at 0.06 a little past the middle and ends near
  // 0.032, so the line does not thin away at the outer end.
  const Shape lashLine = e.frame.toModel(shapeOf(ribbon(
      portion(eye::upperLid(), 0.04, 1), [](double f) { return 0.02 + 0.04 * bump(f * 0.9); })));
  plan.painted = {lid};
  plan.dotArea = {lid};
  // Capturing by value copies the whole EyePaint, although `e` is a reference. That matters in
  // every eye layer here: planLayer passes a temporary, which is gone by the time the plan is
  // drawn.
  plan.draw = [=](Svg& svg) {
    // The gradient runs upwards over fixed heights above the eye's centre, c0 by the lashes and c1
    // towards the crease. The heights go with the shape of the lid and must be changed along with
    // it.
    svg.fill(lid, vertical(svg, {centre.x, centre.y + 0.32}, centre.y + 0.72, e.c0, e.c1, 0.94));
    svg.fill(lashLine, darker(e.c0, 0.15), 0.55);
    if (e.glitter) drawSparkles(svg, {lid}, 0.045, 9, 11);
  };
  return plan;
}

// Plans a band under the brow that is thickest in its middle, with a thinner white streak on top.
// The streak keeps to the middle 70% of the line, so that the band's colour shows at both ends.
LayerPlan browBoneLayer(const EyePaint& e) {
  LayerPlan plan;
  const Shape band = e.frame.toModel(
      shapeOf(ribbon(eye::browBoneLine(), [](double f) { return 0.02 + 0.075 * bump(f); })));
  plan.painted = {band};
  plan.dotLines = {e.frame.toModel(eye::browBoneLine())};
  plan.draw = [=](Svg& svg) {
    svg.fill(band, e.c0, 0.92);
    svg.fill(e.frame.toModel(shapeOf(ribbon(portion(eye::browBoneLine(), 0.15, 0.85),
                                            [](double f) { return 0.012 + 0.02 * bump(f); }))),
             kWhite, 0.7);
    if (e.glitter) drawSparkles(svg, {band}, 0.04, 8, 23);
  };
  return plan;
}

// Plans the shade below the eye, deepest by the lashes and lighter downwards, with a guide along
// its middle.
LayerPlan lowerLidLayer(const EyePaint& e) {
  const Point centre = e.frame.centre;
  LayerPlan plan;
  const Shape shade = e.frame.toModel(shapeOf(between(eye::lowerLid(), eye::lowerShadeEdge())));
  Polyline middle;
  // Both edges are resampled to the same number of points, so that equal indexes lie opposite each
  // other and the halfway points between them form the centre line.
  const Polyline a = evenly(eye::lowerLid(), 24), b = evenly(eye::lowerShadeEdge(), 24);
  for (std::size_t i = 0; i < a.size(); ++i) middle.push_back(lerp(a[i], b[i], 0.5));
  plan.painted = {shade};
  plan.dotLines = {e.frame.toModel(portion(middle, 0.02, 0.98))};
  plan.draw = [=](Svg& svg) {
    svg.fill(shade, vertical(svg, {centre.x, centre.y - 0.36}, centre.y - 0.56, e.c0,
                             lighter(e.c0, 0.35), 0.92));
    if (e.glitter) drawSparkles(svg, {shade}, 0.035, 5, 31);
  };
  return plan;
}

// Plans a line that thickens from 0.012 to 0.046 along the upper lid, and a wing that continues it
// past the outer corner.
LayerPlan linerLayer(const EyePaint& e) {
  LayerPlan plan;
  const Polyline lid = portion(eye::upperLid(), 0.06, 1);
  const Shape line =
      e.frame.toModel(shapeOf(ribbon(lid, [](double f) { return 0.012 + 0.034 * f; })));
  // The wing leaves the lid's outer end and flicks up and out.
  const Polyline fullLid = eye::upperLid();
  // The wing's base is measured along the whole lid, not along the shortened `lid` above, so 0.78
  // is a share of the full length.
  const double lidLength = length(fullLid);
  const Point base = pointAt(fullLid, lidLength * 0.78);
  const Point baseUp = normalAt(fullLid, lidLength * 0.78);
  const Point o = eye::outerCorner();
  const Point wingTip{1.04, 0.33};
  // The upper edge leaves the lid at 78% of its length, raised by 0.05 along the normal, while the
  // lower edge starts by the outer corner. Both end exactly at wingTip, which closes the wing to a
  // point.
  const Polyline wingTop = cubic(base + baseUp * 0.05, base + baseUp * 0.06 + Point{0.12, 0.02},
                                 wingTip + Point{-0.12, 0.0}, wingTip, 10);
  const Polyline wingBottom = cubic(o + Point{-0.04, -0.02}, o + Point{0.08, 0.02},
                                    wingTip + Point{-0.1, -0.04}, wingTip, 10);
  const Shape wing = e.frame.toModel(shapeOf(between(wingTop, wingBottom)));
  plan.painted = {line, wing};
  // The guide is one stroke along the lid and out into the wing, stopping 3% of the way short of
  // the tip, measured from the outer corner.
  plan.dotLines = {e.frame.toModel(joined(portion(lid, 0.03, 1), {wingTip * 0.97 + o * 0.03}))};
  plan.draw = [=](Svg& svg) {
    svg.fill(line, e.c0);
    svg.fill(wing, e.c0);
  };
  return plan;
}

// Plans a line just inside the eye: a positive offset from the lower lid goes up into the opening.
LayerPlan waterlineLayer(const EyePaint& e) {
  const Polyline inner =
      portion(offsetLine(eye::lowerLid(), [](double) { return 0.026; }), 0.12, 0.92);
  // Doubling bump and capping it at 1 gives an even line with short tapers: the full 0.023 holds
  // from a sixth to five sixths of the length.
  const Shape line = e.frame.toModel(
      shapeOf(ribbon(inner, [](double f) { return 0.005 + 0.018 * std::min(1.0, bump(f) * 2); })));
  return filledAlong({line}, {e.frame.toModel(inner)}, e.c0);
}

// Plans a line along the lid and ten lashes on it, which grow longer and lean further towards the
// outer end.
LayerPlan upperLashesLayer(const EyePaint& e) {
  std::vector<Shape> lashes;
  lashes.push_back(e.frame.toModel(shapeOf(
      ribbon(portion(eye::upperLid(), 0.1, 1), [](double f) { return 0.012 + 0.022 * f; }))));
  const Polyline lid = eye::upperLid();
  const double total = length(lid);
  for (int i = 0; i < 10; ++i) {
    // Lashes are rooted from 20% of the lid's length to its very end. Over that range the tilt
    // away from the normal goes from 19.6 to 50 degrees and the length from 0.19 to 0.35.
    const double t = 0.2 + 0.8 * i / 9.0;
    const Point root = pointAt(lid, total * t);
    const Point up = normalAt(lid, total * t);
    const Point d = rotated(up, -(12 + 38 * t));
    const double len = 0.15 + 0.2 * t;
    // The bend is a sideways step, at right angles to the lash. It enters at the third control
    // point and counts 2.2 times at the tip, so the lash leaves the lid straight and curls towards
    // its end.
    const Point bend = rotated(d, -90) * (len * 0.16);
    const Polyline lash = cubic(root, root + d * (len * 0.4), root + d * (len * 0.8) + bend,
                                root + d * len + bend * 2.2, 12);
    lashes.push_back(
        e.frame.toModel(shapeOf(ribbon(lash, [](double f) { return 0.003 + 0.022 * (1 - f); }))));
  }
  // The guide is a single sweep above the lid, 0.12 rising to 0.18 away, and not one stroke for
  // each lash.
  return filledAlong(lashes,
                     {e.frame.toModel(offsetLine(portion(eye::upperLid(), 0.2, 1.0),
                                                 [](double f) { return 0.12 + 0.06 * f; }))},
                     e.c0);
}

// Plans seven shorter lashes under the eye, built like the upper ones but hanging from the lower
// lid.
LayerPlan lowerLashesLayer(const EyePaint& e) {
  std::vector<Shape> lashes;
  lashes.push_back(e.frame.toModel(shapeOf(ribbon(
      portion(eye::lowerLid(), 0.3, 0.98), [](double f) { return 0.006 + 0.012 * bump(f); }))));
  const Polyline lid = eye::lowerLid();
  const double total = length(lid);
  for (int i = 0; i < 7; ++i) {
    const double t = 0.34 + 0.62 * i / 6.0;
    const Point root = pointAt(lid, total * t);
    // The normal is turned over to point down. The tilt below therefore has the opposite sign to
    // the upper lashes', which makes both rows lean to the same side.
    const Point down = normalAt(lid, total * t) * -1;
    const Point d = rotated(down, 14 + 34 * t);
    const double len = 0.07 + 0.09 * t;
    const Polyline lash = cubic(root, root + d * (len * 0.4), root + d * (len * 0.75),
                                root + d * len + rotated(d, 90) * (len * 0.2), 8);
    lashes.push_back(
        e.frame.toModel(shapeOf(ribbon(lash, [](double f) { return 0.003 + 0.016 * (1 - f); }))));
  }
  // Negative offsets put the guide below the lid, 0.05 away at its start and 0.09 at its end.
  return filledAlong(lashes,
                     {e.frame.toModel(offsetLine(portion(eye::lowerLid(), 0.3, 1.0),
                                                 [](double f) { return -0.05 - 0.04 * f; }))},
                     e.c0);
}

// Plans the brow as a solid shape with fourteen short, lighter strokes over it.
LayerPlan browLayer(const EyePaint& e) {
  LayerPlan plan;
  // The brow filled a little fuller than she wears it, with fine hairs at its top edge.
  const Shape brow = e.frame.toModel(shapeOf(ribbon(eye::browLine(), [](double f) {
    // The thickness value falls from 0.096 at the line's start to 0.04 at its end, with the sine
    // adding a slight swell between.
    return 0.04 + 0.07 * (1 - f * f) * (0.8 + 0.2 * std::sin(f * 3.2));
  })));
  plan.painted = {brow};
  plan.dotLines = {e.frame.toModel(portion(eye::browLine(), 0.02, 0.98))};
  plan.draw = [=](Svg& svg) {
    svg.fill(brow, e.c0, 0.95);
    const Polyline line = eye::browLine();
    const double total = length(line);
    for (int i = 0; i < 14; ++i) {
      // The hairs' roots run from 5% to 95% of the line, which keeps them off both tips.
      const double s = total * (0.05 + 0.9 * i / 13.0);
      const Point root = pointAt(line, s);
      const Point up = normalAt(line, s);
      svg.stroke(e.frame.toModel(Polyline{root, root + rotated(up, -35) * 0.06}),
                 lighter(e.c0, 0.25), 0.018, 0.8);
    }
  };
  return plan;
}

// A soft band along the crease, where the lid folds under the brow bone.
LayerPlan creaseLayer(const EyePaint& e) {
  LayerPlan plan;
  const Polyline crease = portion(eye::crease(), 0.05, 0.97);
  const Shape band =
      e.frame.toModel(shapeOf(ribbon(crease, [](double f) { return 0.03 + 0.05 * bump(f); })));
  plan.painted = {band};
  plan.dotLines = {e.frame.toModel(crease)};
  plan.draw = [=](Svg& svg) {
    // The blur softens the band's edge without changing `painted`, which stays the sharp shape
    // used for the canvas, the sparkles and the guide's size.
    svg.fill(band, hex(e.c0), 0.85, svg.blur(0.012));
    if (e.glitter) drawSparkles(svg, {band}, 0.035, 6, 13);
  };
  return plan;
}

// A small wedge of colour at the outer corner, swept up and out.
LayerPlan outerCornerLayer(const EyePaint& e) {
  LayerPlan plan;
  const Point o = eye::outerCorner();
  const Shape wedge = e.frame.toModel(
      shapeOf(closedSpline({o + Point{-0.34, 0.36}, o + Point{0.04, 0.44}, o + Point{0.24, 0.2},
                            o + Point{0.14, -0.12}, o + Point{-0.2, -0.2}, o + Point{-0.14, 0.06}},
                           10)));
  plan.painted = {wedge};
  plan.dotArea = {wedge};
  plan.draw = [=](Svg& svg) {
    // This gradient runs sideways, so its ends go through the frame as the wedge does; otherwise
    // the left eye would fade the wrong way. It goes from c0 on the outer side to c1 towards the
    // eye.
    const Point a = e.frame.toModel(o + Point{0.12, 0.1}),
                b = e.frame.toModel(o + Point{-0.3, 0.1});
    svg.fill(wedge, svg.linear(a, b, {{0, e.c0, 0.95}, {1, e.c1, 0.7}}));
    if (e.glitter) drawSparkles(svg, {wedge}, 0.035, 4, 17);
  };
  return plan;
}

// A bright spot at the inner corner, reaching a little down the side of the nose.
LayerPlan innerCornerLayer(const EyePaint& e) {
  LayerPlan plan;
  const Point middle = eye::innerCorner() + Point{0.02, 0.03};
  const Shape spot = e.frame.toModel(shapeOf(ellipse(middle, 0.14, 0.12, 32)));
  plan.painted = {spot};
  plan.dotArea = {spot};
  plan.draw = [=](Svg& svg) {
    // The gradient's radius is the ellipse's longer one, 0.14. The top and bottom edges, 0.12
    // away, are therefore a little denser than the sides: about 0.41 opacity against 0.3.
    svg.fill(spot, svg.radial(e.frame.toModel(middle), 0.14,
                              {{0, lighter(e.c0, 0.3), 0.9}, {0.6, e.c0, 0.6}, {1, e.c0, 0.3}}));
    if (e.glitter) drawSparkles(svg, {spot}, 0.035, 6, 19);
  };
  return plan;
}

// A thin line just under the upper lashes, inside the lid.
LayerPlan upperWaterlineLayer(const EyePaint& e) {
  // The offset is negative because inside the eye lies below the upper lid; for the lower lid's
  // waterline the same side takes a positive one.
  const Polyline inner =
      portion(offsetLine(eye::upperLid(), [](double) { return -0.03; }), 0.1, 0.93);
  const Shape line = e.frame.toModel(
      shapeOf(ribbon(inner, [](double f) { return 0.006 + 0.02 * std::min(1.0, bump(f) * 2); })));
  return filledAlong({line}, {e.frame.toModel(inner)}, e.c0);
}

// A clean line along the lower lash line, outside the eye.
LayerPlan lowerLinerLayer(const EyePaint& e) {
  // The negative offset puts this line below the lashes, on the other side of the lower lid from
  // the waterline layer, so a look can use both.
  const Polyline outside =
      portion(offsetLine(eye::lowerLid(), [](double) { return -0.035; }), 0.22, 0.99);
  const Shape line =
      e.frame.toModel(shapeOf(ribbon(outside, [](double f) { return 0.01 + 0.022 * f; })));
  return filledAlong({line}, {e.frame.toModel(outside)}, e.c0, 0.95);
}

// A smoky band hugging the upper lash line, darkest at the lashes.
LayerPlan upperLashLineLayer(const EyePaint& e) {
  LayerPlan plan;
  const Polyline lid = portion(eye::upperLid(), 0.04, 1);
  const Polyline middle = offsetLine(lid, [](double) { return 0.06; });
  // Shifting bump by 0.2 starts the band at about 0.07, peaks at 0.09 before the middle and
  // narrows to 0.04 at the outer end.
  const Shape band = e.frame.toModel(
      shapeOf(ribbon(middle, [](double f) { return 0.04 + 0.05 * bump(f * 0.8 + 0.2); })));
  plan.painted = {band};
  plan.dotLines = {e.frame.toModel(middle)};
  plan.draw = [=](Svg& svg) {
    svg.fill(band, hex(e.c0), 0.8, svg.blur(0.015));
    // A sharp line laid over the blurred band keeps the colour strongest right at the lid.
    svg.fill(e.frame.toModel(shapeOf(ribbon(lid, [](double f) { return 0.015 + 0.025 * f; }))),
             e.c0, 0.9);
  };
  return plan;
}

// A full smoky shade round the whole eye: the lid up to the crease and a band below.
LayerPlan fullShadeLayer(const EyePaint& e) {
  const Point centre = e.frame.centre;
  LayerPlan plan;
  const Shape lid = e.frame.toModel(shapeOf(between(eye::upperLid(), eye::crease())));
  const Shape under = e.frame.toModel(shapeOf(between(eye::lowerLid(), eye::lowerShadeEdge())));
  plan.painted = {lid, under};
  plan.dotArea = {lid, under};
  plan.draw = [=](Svg& svg) {
    const std::string soft = svg.blur(0.01);
    // Both gradients start at the lashes and run away from the eye, this one upwards and the next
    // downwards, so c0 rings the eye and c1 lies at the outer edges.
    svg.fill(lid, vertical(svg, {centre.x, centre.y + 0.3}, centre.y + 0.8, e.c0, e.c1, 0.9), 1,
             soft);
    svg.fill(under, vertical(svg, {centre.x, centre.y - 0.36}, centre.y - 0.62, e.c0, e.c1, 0.8), 1,
             soft);
    if (e.glitter) drawSparkles(svg, {lid, under}, 0.04, 8, 29);
  };
  return plan;
}

// The second colour is left unnamed: the heart has no use for it, but every motif shares one
// signature.
std::vector<MotifShape> heartMotif(Point c, double s, Colour c0, Colour) {
  return {{shapeOf(heart(c, s)), c0}};
}

// Offsets and radii are all multiples of `s`, so the group keeps its layout at any size: with s =
// 0.5 the largest star has a radius of 0.18.
std::vector<MotifShape> starsMotif(Point c, double s, Colour c0, Colour c1) {
  return {{shapeOf(star(c + Point{-0.10, -0.12} * s, 0.36 * s, 0.17 * s, 5, 80)), c0},
          {shapeOf(star(c + Point{0.31, 0.30} * s, 0.22 * s, 0.105 * s, 5, 100)), c1},
          {shapeOf(star(c + Point{0.30, -0.40} * s, 0.15 * s, 0.075 * s, 5, 90)), c0},
          {shapeOf(ellipse(c + Point{-0.40, 0.30} * s, 0.065 * s, 0.065 * s, 20)), c1},
          {shapeOf(ellipse(c + Point{0.02, 0.42} * s, 0.05 * s, 0.05 * s, 20)), c0}};
}

std::vector<MotifShape> flowerMotif(Point c, double s, Colour c0, Colour c1) {
  std::vector<MotifShape> out;
  for (int i = 0; i < 5; ++i) {
    // Petals stand 72 degrees apart, the first straight up. Each ellipse is made at the origin,
    // turned by its petal's angle so that its long axis points outwards, and only then moved into
    // place.
    const Point petal = c + direction(90 + 72.0 * i) * (0.22 * s);
    Ring e = ellipse({0, 0}, 0.2 * s, 0.13 * s, 28);
    for (Point& p : e) p = petal + rotated(p, 90 + 72.0 * i);
    out.push_back({shapeOf(e), c0});
  }
  // Added last because motifs are drawn in list order: the disc, 0.13 of `s` in radius, covers the
  // petals' inner ends, which reach to 0.02 of `s` from the centre.
  out.push_back({shapeOf(ellipse(c, 0.13 * s, 0.13 * s, 24)), c1});
  return out;
}

// Plans the lipstick: two gradients, then the outlines, then the shine, each drawn over the one
// before.
LayerPlan lipsLayer(Colour c0, Colour c1, bool glitter) {
  LayerPlan plan;
  const Shape lips = shapeOf(face::lips());
  const Shape upper = shapeOf(face::upperLip()), lower = shapeOf(face::lowerLip());
  const Point tip = face::noseTip();
  plan.painted = {lips};
  plan.dotArea = {lips};
  plan.draw = [=](Svg& svg) {
    // The heights here are fixed in model units, with the lips meeting near -1.5, and must move
    // with face::lips(). The upper lip is darkest where the lips meet; the lower one goes from c0
    // at the bottom up to c1.
    svg.fill(upper, vertical(svg, {tip.x, -1.5}, -1.12, darker(c0, 0.12), c0, 1));
    svg.fill(lower, vertical(svg, {tip.x, -1.84}, -1.5, c0, c1, 1));
    svg.outline(lips, darker(c0, 0.3), 0.022, 0.7);
    svg.stroke(face::mouthLine(), darker(c0, 0.35), 0.03, 0.8);
    svg.fill(shapeOf(ellipse({tip.x + 0.16, -1.66}, 0.2, 0.05, 24)), kWhite, 0.55);
    svg.fill(shapeOf(ellipse({tip.x - 0.3, -1.26}, 0.1, 0.03, 16)), kWhite, 0.45);
    if (glitter) drawSparkles(svg, {lips}, 0.04, 6, 41);
  };
  return plan;
}

// Plans soft shading down both sides of the nose. A step's sparkle setting has no effect on this
// region.
LayerPlan noseSidesLayer(Colour c0, Colour, bool) {
  std::vector<Shape> strips;
  for (Side side : {Side::Right, Side::Left}) {
    strips.push_back(shapeOf(ribbon(face::noseSide(side),
                                    [](double f) { return 0.025 + 0.05 * bump(f * 0.8 + 0.15); })));
  }
  // The left side comes first in the guide's lines, so the sparkle that marks the start sits
  // there.
  return softAlong(strips, {face::noseSide(Side::Left), face::noseSide(Side::Right)}, c0, 0.045,
                   0.42);
}

// Plans a highlight down the ridge and a separate dot on the tip.
LayerPlan noseRidgeLayer(Colour c0, Colour, bool glitter) {
  LayerPlan plan;
  const Shape ridge =
      shapeOf(ribbon(face::noseRidge(), [](double f) { return 0.03 + 0.03 * bump(f); }));
  const Shape tipDot = shapeOf(ellipse(face::noseTip() + Point{0, 0.05}, 0.1, 0.07, 28));
  plan.painted = {ridge, tipDot};
  // The guide joins the ridge to the tip, so that both shapes are followed in one stroke with its
  // arrow at the tip.
  plan.dotLines = {joined(face::noseRidge(), {face::noseTip() + Point{0, 0.03}})};
  plan.draw = [=](Svg& svg) {
    const std::string soft = svg.blur(0.012);
    svg.fill(ridge, hex(c0), 0.75, soft);
    svg.fill(tipDot, hex(c0), 0.75, soft);
    if (glitter) drawSparkles(svg, {ridge, tipDot}, 0.035, 5, 53);
  };
  return plan;
}

// Soft round glows on both cheeks: a blurred ellipse a little inside each painted one, so the
// edge fades all round and not only at its widest.
LayerPlan blushLayer(Colour c0, Colour, bool glitter) {
  LayerPlan plan;
  std::vector<Shape> cheeks;
  for (Side side : {Side::Right, Side::Left}) {
    cheeks.push_back(shapeOf(ellipse(face::cheek(side), 0.62, 0.42, 40)));
  }
  plan.painted = cheeks;
  // The larger ellipses set the guide and the canvas. The drawn glow is 0.12 smaller each way,
  // which with the canvas margin of 0.05 leaves it 0.17 to fade in.
  plan.dotArea = cheeks;
  plan.draw = [=](Svg& svg) {
    const std::string soft = svg.blur(0.05);
    for (Side side : {Side::Right, Side::Left}) {
      const Point centre = face::cheek(side);
      const Shape glow = shapeOf(ellipse(centre, 0.5, 0.3, 40));
      svg.fill(glow, svg.radial(centre, 0.5, {{0, c0, 0.7}, {0.6, c0, 0.5}, {1, c0, 0.3}}), 1,
               soft);
    }
    if (glitter) drawSparkles(svg, cheeks, 0.04, 8, 37);
  };
  return plan;
}

// A darker rim round the lips, the middle left to the lipstick beneath.
LayerPlan lipEdgeLayer(Colour c0, Colour, bool glitter) {
  LayerPlan plan;
  auto rim = [](const Polyline& edge, double inward) {
    // The square root fills the rim out sooner near the corners of the mouth: a tenth of the way
    // along, the upper rim is already 0.048 thick, where plain bump would give 0.035.
    return ribbon(edge, [=](double f) { return 0.02 + inward * std::sqrt(bump(f)); });
  };
  const Shape upper = shapeOf(rim(face::upperLipEdge(), 0.05));
  const Shape lower = shapeOf(rim(face::lowerLipEdge(), 0.06));
  plan.painted = {upper, lower};
  plan.dotLines = {face::upperLipEdge(), face::lowerLipEdge()};
  plan.draw = [=](Svg& svg) {
    // The ribbons follow the lips' edge and spill over it, so they are clipped to the lips. The
    // clip must be closed before the sparkles, which are drawn free of it.
    svg.beginClipped(shapeOf(face::lips()));
    svg.fill(upper, c0, 0.95);
    svg.fill(lower, c0, 0.95);
    svg.endGroup();
    if (glitter) drawSparkles(svg, {upper, lower}, 0.03, 5, 43);
  };
  return plan;
}

// Soft darker strips under the cheekbones.
LayerPlan cheekContourLayer(Colour c0, Colour, bool) {
  std::vector<Shape> strips;
  std::vector<Polyline> lines;
  for (Side side : {Side::Right, Side::Left}) {
    // Mirrors the line about the face's centre. Each one starts at the outer end and runs inwards
    // and down, which is also the way the guide's arrow points.
    const double m = side == Side::Right ? 1 : -1;
    const Polyline line = spline({fromFaceCentre(m * 2.55, 0.05), fromFaceCentre(m * 2.15, -0.3),
                                  fromFaceCentre(m * 1.65, -0.62)},
                                 10);
    lines.push_back(line);
    strips.push_back(
        shapeOf(ribbon(line, [](double f) { return 0.05 + 0.07 * bump(f * 0.8 + 0.1); })));
  }
  return softAlong(strips, lines, c0, 0.05, 0.5);
}

// A rosy tip of the nose.
LayerPlan noseTipLayer(Colour c0, Colour, bool glitter) {
  LayerPlan plan;
  const Shape tip = shapeOf(ellipse(face::noseTip() + Point{0, 0.06}, 0.24, 0.16, 32));
  plan.painted = {tip};
  plan.dotArea = {tip};
  plan.draw = [=](Svg& svg) {
    svg.fill(tip, svg.radial(face::noseTip() + Point{0, 0.06}, 0.24,
                             {{0, c0, 0.85}, {0.7, c0, 0.6}, {1, c0, 0.3}}));
    if (glitter) drawSparkles(svg, {tip}, 0.03, 3, 47);
  };
  return plan;
}

// Snowflakes scattered over the forehead and the upper cheeks, clear of the eyes.
LayerPlan snowLayer(Colour c0, Colour c1, bool) {
  LayerPlan plan;
  std::vector<Shape> flakes;
  // This array hides the colour helper at() inside the function. It pairs with `size` by index, so
  // a flake added to one needs an entry in the other; the loop counts by this one.
  const Point at[] = {{-1.2, 2.55},  {-0.12, 1.62}, {0.95, 2.55},   {-2.25, 1.55},
                      {2.0, 1.6},    {-2.3, 0.05},  {2.05, 0.1},    {-1.95, -0.55},
                      {1.05, -0.15}, {-0.12, 0.45}, {-0.75, -0.95}, {0.55, -0.95}};
  const double size[] = {0.2, 0.26, 0.2, 0.18, 0.18, 0.2, 0.2, 0.17, 0.17, 0.14, 0.14, 0.14};
  for (std::size_t i = 0; i < std::size(at); ++i)
    flakes.push_back(shapeOf(sparkle(at[i], size[i], 15.0 * static_cast<double>(i))));
  plan.painted = flakes;
  plan.dotArea = flakes;
  plan.draw = [=](Svg& svg) {
    for (std::size_t i = 0; i < flakes.size(); ++i) {
      // Even flakes take c0 and odd ones c1, while all share one outline made from c0 and a pale
      // blue.
      svg.fillOutlined(flakes[i], hex(i % 2 ? c1 : c0), mix(c0, Colour{0.55, 0.7, 0.95}, 0.6),
                       0.012);
    }
  };
  return plan;
}

// A motif is a sticker: each shape filled, with a white border drawn inside it so that it paints
// nothing beyond the shape, and a small shine.
// A motif by an eye is placed in the eye's frame, so the left eye's is its mirror image.
LayerPlan motifLayer(const PaintStep& step, const EyeFrame* onEye) {
  const MotifPainter paint = motifs().find(step.region.motif, step.where + "region.motif: ");
  const double s = step.region.size;
  std::vector<MotifShape> parts =
      paint(step.region.at, s, at(step.colours, 0), at(step.colours, 1));
  // The shapes are moved into the eye's frame now, not when drawn: `onEye` points to a local of
  // planLayer and must not be kept in the plan.
  if (onEye) {
    for (MotifShape& m : parts) m.shape = onEye->toModel(m.shape);
  }
  std::vector<Shape> shapes;
  shapes.reserve(parts.size());
  for (const MotifShape& m : parts) shapes.push_back(m.shape);
  const bool glitter = step.sparkle;
  LayerPlan plan;
  plan.painted = shapes;
  plan.dotArea = shapes;
  plan.draw = [=](Svg& svg) {
    for (const MotifShape& m : parts) {
      const Bounds b = boundsOf(m.shape);
      svg.fill(m.shape, m.colour);
      svg.beginClipped(m.shape);
      // Half of a stroke falls outside its shape and is cut off by the clip. A shape 0.3 across
      // its narrower side gets a stroke of 0.042, of which 0.021 shows; from 0.5 upwards the limit
      // of 0.07 holds.
      svg.outline(m.shape, kWhite, std::min(0.07, 0.14 * std::min(b.width(), b.height())), 0.95);
      svg.endGroup();
      svg.fill(shapeOf(ellipse({b.minX + b.width() * 0.36, b.minY + b.height() * 0.68},
                               b.width() * 0.1, b.height() * 0.07, 16)),
               kWhite, 0.6);
    }
    // The fixed 0.02 keeps sparkles visible on small motifs: at s = 1 they are 0.055, at s = 0.2
    // still 0.027.
    if (glitter) drawSparkles(svg, shapes, 0.035 * s + 0.02, 6, 67);
  };
  return plan;
}

// Guides read as "paint here" on any skin and on the white of the eye: violet dashes on a soft
// white halo.
const Colour kGuideInk{0.5, 0.2, 0.88};

// The solid white goes down first and is 2.6 times as wide, so it shows beside the violet and
// through its gaps. A width of 0.02 gives dashes of 0.048, gaps of 0.04 and a halo of 0.052.
void dashedOutline(Svg& svg, const Ring& ring, double width) {
  const std::string dashes = number(width * 2.4) + " " + number(width * 2.0);
  svg.strokeRing(ring, kWhite, width * 2.6, 0.75, "");
  svg.strokeRing(ring, kGuideInk, width, 0.95, dashes);
}

void dashedLine(Svg& svg, const Polyline& line, double width) {
  const std::string dashes = number(width * 2.4) + " " + number(width * 2.0);
  svg.stroke(line, kWhite, width * 2.6, 0.75);
  svg.stroke(line, kGuideInk, width, 0.95, dashes);
  // An arrow head at the end, along the way the stroke goes.
  const double total = length(line);
  const Point end = line.back();
  // The direction is taken over the last six widths, which evens out small bends at the end; a
  // shorter line uses its whole length.
  const Point back = pointAt(line, std::max(0.0, total - width * 6));
  const Point d = end - back;
  const double n = std::hypot(d.x, d.y);
  // A line whose end and look-back point coincide has no direction, so it gets no head and nothing
  // is divided by zero.
  if (n <= 0) return;
  const Point u = d * (1 / n);
  // Turning the direction by 150 degrees either way gives two barbs that point back, 30 degrees
  // off the line and five widths long.
  const Polyline head = {end + rotated(u, 150) * (width * 5), end,
                         end + rotated(u, -150) * (width * 5)};
  svg.stroke(head, kWhite, width * 2.6, 0.75);
  svg.stroke(head, kGuideInk, width * 1.2, 0.95);
}

}  // namespace

// Built on the first call and shared from then on. A new motif needs a painter with this signature
// and an entry here, under the name that descriptions use.
const StyleTable<MotifPainter>& motifs() {
  static const StyleTable<MotifPainter> table(
      "motif", {{"heart", heartMotif}, {"stars", starsMotif}, {"flower", flowerMotif}});
  return table;
}

// planLayer looks here before it tries motifs and the face's table, so a name added here must not
// be \"motif\" or one of the face's regions, which it would hide.
const StyleTable<EyeRegionPainter>& eyeRegions() {
  static const StyleTable<EyeRegionPainter> table("region of an eye",
                                                  {{"upperLid", upperLidLayer},
                                                   {"browBone", browBoneLayer},
                                                   {"lowerLid", lowerLidLayer},
                                                   {"liner", linerLayer},
                                                   {"waterline", waterlineLayer},
                                                   {"upperLashes", upperLashesLayer},
                                                   {"lowerLashes", lowerLashesLayer},
                                                   {"brow", browLayer},
                                                   {"crease", creaseLayer},
                                                   {"outerCorner", outerCornerLayer},
                                                   {"innerCorner", innerCornerLayer},
                                                   {"upperWaterline", upperWaterlineLayer},
                                                   {"lowerLiner", lowerLinerLayer},
                                                   {"upperLashLine", upperLashLineLayer},
                                                   {"fullShade", fullShadeLayer}});
  return table;
}

const StyleTable<FaceRegionPainter>& faceRegions() {
  static const StyleTable<FaceRegionPainter> table("region of the face",
                                                   {{"lips", lipsLayer},
                                                    {"noseSides", noseSidesLayer},
                                                    {"noseRidge", noseRidgeLayer},
                                                    {"blush", blushLayer},
                                                    {"lipEdge", lipEdgeLayer},
                                                    {"cheekContour", cheekContourLayer},
                                                    {"noseTip", noseTipLayer},
                                                    {"snow", snowLayer}});
  return table;
}

// Must agree with the first two branches of planLayer: these are the regions whose plan depends on
// the side, while the others come out the same for either.
bool isEyeRegion(const Region& region) {
  return eyeRegions().has(region.kind) || (region.kind == "motif" && region.onEye);
}

// Finds the painter for a step and sets the resolution by where it paints. `side` matters only for
// eye regions and motifs by an eye.
LayerPlan planLayer(const PaintStep& step, Side side) {
  const std::string& kind = step.region.kind;
  LayerPlan plan;
  if (eyeRegions().has(kind)) {
    plan = eyeRegions().find(
        kind, step.where)({eyeFrame(side), at(step.colours, 0), at(step.colours, 1), step.sparkle});
    plan.pixelsPerUnit = kEyePixels;
    return plan;
  }
  if (kind == "motif" && step.region.onEye) {
    const EyeFrame frame = eyeFrame(side);
    plan = motifLayer(step, &frame);
    plan.pixelsPerUnit = kEyePixels;
    return plan;
  }
  if (kind == "motif") {
    plan = motifLayer(step, nullptr);
  } else if (faceRegions().has(kind)) {
    plan = faceRegions().find(kind, step.where)(at(step.colours, 0), at(step.colours, 1),
                                                step.sparkle);
  } else {
    // Reached only when the name is in neither table and is not a motif; the message lists the
    // known names to help whoever wrote the description.
    throw ContentError(step.where + "region: \"" + kind + "\" is no region (known: " +
                       eyeRegions().names() + ", " + faceRegions().names() + ", or a motif)");
  }
  plan.pixelsPerUnit = kFacePixels;
  return plan;
}

// Plans the powder as one shape with holes. Its small sparkles are part of the veil and depend on
// no setting.
LayerPlan planPowderVeil(const PowderDescription& powder) {
  // The whole face but the eyes and the lips.
  Shape veil{{face::outline()}};
  for (Side side : {Side::Right, Side::Left}) {
    const EyeFrame frame = eyeFrame(side);
    // Each ring after the outline cuts a hole. The brows are left bare as well as the eyes and
    // lips, and the guide outlines every one of these rings.
    veil.rings.push_back(frame.toModel(eye::opening()));
    veil.rings.push_back(frame.toModel(eye::brow()));
  }
  veil.rings.push_back(face::lips());
  const Colour c = powder.veil;
  LayerPlan plan;
  plan.pixelsPerUnit = kVeilPixels;
  plan.painted = {veil};
  plan.dotArea = {veil};
  plan.draw = [=](Svg& svg) {
    // One opacity over the whole veil: a soft glow in the colour only. An opacity that fades
    // too steps in rings across so large a picture, and a thicker veil hides her nose.
    svg.fill(veil,
             svg.radial({kFaceCentreX, 0.4}, 3.6, {{0, lighter(c, 0.25), 0.42}, {1, c, 0.42}}));
    for (Point p : scattered({veil}, 36, 0.5, 71)) {
      svg.fill(Shape{{sparkle(p, 0.06, 10)}}, kWhite, 0.55);
    }
  };
  return plan;
}

// Draws the makeup itself. The canvas is the bounds of `painted` plus a margin of 0.05, so a
// painter must list in `painted` whatever its draw function needs room for.
Picture layerPicture(const std::string& name, const LayerPlan& plan) {
  Picture p{name, Svg(boundsOf(plan.painted).grown(0.05), plan.pixelsPerUnit)};
  plan.draw(p.svg);
  return p;
}

// Draws where to paint, from the plan's dots and lines alone; the plan's own draw function is not
// called.
Picture guidePicture(const std::string& name, const LayerPlan& plan) {
  const double area = areaOf(plan.painted);
  // The line's width follows the size of the painted area within limits: an area of 0.25 gives
  // 0.0175, while one of 1 would give 0.035 and is held to 0.03.
  const double width = std::clamp(std::sqrt(area) * 0.035, 0.016, 0.03);
  Bounds b = boundsOf(plan.painted);
  // Guide lines can leave the painted shapes, so they count towards the canvas too. The margin of
  // eight widths then makes room for the halo, the arrow's barbs of five widths and the start
  // mark.
  for (const Polyline& l : plan.dotLines) b.include(boundsOf(l));
  Picture p{name, Svg(b.grown(width * 8), plan.pixelsPerUnit)};
  for (const Shape& s : plan.dotArea) {
    for (const Ring& r : s.rings) dashedOutline(p.svg, r, width);
  }
  for (const Polyline& l : plan.dotLines) dashedLine(p.svg, l, width);
  // A sparkle where the painting starts.
  const std::vector<Point> inside = scattered(plan.dotArea, 1, 0, 5);
  // The start is the first line's first point if there are lines, otherwise a point inside the
  // area to dot, and the centre of the bounds if none was found.
  const Point start = !plan.dotLines.empty() ? plan.dotLines.front().front()
                      : inside.empty()       ? b.centre()
                                             : inside.front();
  // The violet sparkle is larger than the yellow one drawn over it, so it shows as a rim.
  p.svg.fill(Shape{{sparkle(start, width * 6, 0)}}, kGuideInk, 0.5);
  p.svg.fill(Shape{{sparkle(start, width * 4.6, 0)}}, Colour{1, 0.95, 0.6}, 1);
  return p;
}

}  // namespace makeover::content
