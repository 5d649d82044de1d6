#include "art/makeup_layers.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content_error.hpp"

namespace makeover::content {

namespace {

constexpr double kEyePixels = 400;  // eye layers are seen zoomed in
constexpr double kFacePixels = 300;
constexpr double kVeilPixels = 160;

Colour at(const std::vector<Colour>& colours, std::size_t i) {
  return colours[std::min(i, colours.size() - 1)];
}

double bump(double f) {  // 0 at both ends, 1 in the middle
  return std::sin(std::numbers::pi * std::clamp(f, 0.0, 1.0));
}

Shape shapeOf(Ring r) {
  return Shape{{std::move(r)}};
}

// Sparkles scattered over the painted area.
void drawSparkles(Svg& svg, const std::vector<Shape>& within, double size, int count,
                  unsigned seed) {
  for (Point p : scattered(within, count, size * 1.6, seed)) {
    svg.fill(shapeOf(sparkle(p, size, 15)), kWhite, 0.9);
  }
}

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
  return b.width() * b.height() * inside / (n * n);
}

// A vertical gradient from `dark` at y0 to `light` at y1.
std::string vertical(Svg& svg, double x, double y0, double y1, Colour dark, Colour light,
                     double opacity) {
  return svg.linear({x, y0}, {x, y1}, {{0, dark, opacity}, {1, light, opacity * 0.85}});
}

LayerPlan eyeLayer(const PaintStep& step, Side side) {
  const EyeFrame frame = eyeFrame(side);
  const Colour c0 = at(step.colours, 0), c1 = at(step.colours, 1);
  const bool glitter = step.sparkle;
  const Point centre = frame.centre;
  LayerPlan plan;
  plan.pixelsPerUnit = kEyePixels;
  const std::string& kind = step.region.kind;

  if (kind == "upperLid") {
    const Shape lid = frame.toModel(shapeOf(between(eye::upperLid(), eye::crease())));
    const Shape lashLine = frame.toModel(shapeOf(ribbon(
        portion(eye::upperLid(), 0.04, 1), [](double f) { return 0.02 + 0.04 * bump(f * 0.9); })));
    plan.painted = {lid};
    plan.dotArea = {lid};
    plan.draw = [=](Svg& svg) {
      svg.fill(lid, vertical(svg, centre.x, centre.y + 0.32, centre.y + 0.72, c0, c1, 0.94));
      svg.fill(lashLine, darker(c0, 0.15), 0.55);
      if (glitter) drawSparkles(svg, {lid}, 0.045, 9, 11);
    };
  } else if (kind == "browBone") {
    const Shape band = frame.toModel(
        shapeOf(ribbon(eye::browBoneLine(), [](double f) { return 0.02 + 0.075 * bump(f); })));
    plan.painted = {band};
    plan.dotLines = {frame.toModel(eye::browBoneLine())};
    plan.draw = [=](Svg& svg) {
      svg.fill(band, c0, 0.92);
      svg.fill(frame.toModel(shapeOf(ribbon(portion(eye::browBoneLine(), 0.15, 0.85),
                                            [](double f) { return 0.012 + 0.02 * bump(f); }))),
               kWhite, 0.7);
      if (glitter) drawSparkles(svg, {band}, 0.04, 8, 23);
    };
  } else if (kind == "lowerLid") {
    const Shape shade = frame.toModel(shapeOf(between(eye::lowerLid(), eye::lowerShadeEdge())));
    Polyline middle;
    const Polyline a = evenly(eye::lowerLid(), 24), b = evenly(eye::lowerShadeEdge(), 24);
    for (std::size_t i = 0; i < a.size(); ++i) middle.push_back(lerp(a[i], b[i], 0.5));
    plan.painted = {shade};
    plan.dotLines = {frame.toModel(portion(middle, 0.02, 0.98))};
    plan.draw = [=](Svg& svg) {
      svg.fill(shade, vertical(svg, centre.x, centre.y - 0.36, centre.y - 0.56, c0,
                               lighter(c0, 0.35), 0.92));
      if (glitter) drawSparkles(svg, {shade}, 0.035, 5, 31);
    };
  } else if (kind == "liner") {
    const Polyline lid = portion(eye::upperLid(), 0.06, 1);
    const Shape line =
        frame.toModel(shapeOf(ribbon(lid, [](double f) { return 0.012 + 0.034 * f; })));
    // The wing leaves the lid's outer end and flicks up and out.
    const Polyline fullLid = eye::upperLid();
    const double lidLength = length(fullLid);
    const Point base = pointAt(fullLid, lidLength * 0.78);
    const Point baseUp = normalAt(fullLid, lidLength * 0.78);
    const Point o = eye::outerCorner();
    const Point wingTip{1.04, 0.33};
    const Polyline wingTop = cubic(base + baseUp * 0.05, base + baseUp * 0.06 + Point{0.12, 0.02},
                                   wingTip + Point{-0.12, 0.0}, wingTip, 10);
    const Polyline wingBottom = cubic(o + Point{-0.04, -0.02}, o + Point{0.08, 0.02},
                                      wingTip + Point{-0.1, -0.04}, wingTip, 10);
    const Shape wing = frame.toModel(shapeOf(between(wingTop, wingBottom)));
    plan.painted = {line, wing};
    plan.dotLines = {frame.toModel(joined(portion(lid, 0.03, 1), {wingTip * 0.97 + o * 0.03}))};
    plan.draw = [=](Svg& svg) {
      svg.fill(line, c0);
      svg.fill(wing, c0);
    };
  } else if (kind == "waterline") {
    const Polyline inner =
        portion(offsetLine(eye::lowerLid(), [](double) { return 0.026; }), 0.12, 0.92);
    const Shape line = frame.toModel(shapeOf(
        ribbon(inner, [](double f) { return 0.005 + 0.018 * std::min(1.0, bump(f) * 2); })));
    plan.painted = {line};
    plan.dotLines = {frame.toModel(inner)};
    plan.draw = [=](Svg& svg) { svg.fill(line, c0); };
  } else if (kind == "upperLashes") {
    std::vector<Shape> lashes;
    lashes.push_back(frame.toModel(shapeOf(
        ribbon(portion(eye::upperLid(), 0.1, 1), [](double f) { return 0.012 + 0.022 * f; }))));
    const Polyline lid = eye::upperLid();
    const double total = length(lid);
    for (int i = 0; i < 10; ++i) {
      const double t = 0.2 + 0.8 * i / 9.0;
      const Point root = pointAt(lid, total * t);
      const Point up = normalAt(lid, total * t);
      const Point d = rotated(up, -(12 + 38 * t));
      const double len = 0.15 + 0.2 * t;
      const Point bend = rotated(d, -90) * (len * 0.16);
      const Polyline lash = cubic(root, root + d * (len * 0.4), root + d * (len * 0.8) + bend,
                                  root + d * len + bend * 2.2, 12);
      lashes.push_back(
          frame.toModel(shapeOf(ribbon(lash, [](double f) { return 0.003 + 0.022 * (1 - f); }))));
    }
    plan.painted = lashes;
    plan.dotLines = {frame.toModel(
        offsetLine(portion(eye::upperLid(), 0.2, 1.0), [](double f) { return 0.12 + 0.06 * f; }))};
    plan.draw = [=](Svg& svg) {
      for (const Shape& s : lashes) svg.fill(s, c0);
    };
  } else if (kind == "lowerLashes") {
    std::vector<Shape> lashes;
    lashes.push_back(frame.toModel(shapeOf(ribbon(
        portion(eye::lowerLid(), 0.3, 0.98), [](double f) { return 0.006 + 0.012 * bump(f); }))));
    const Polyline lid = eye::lowerLid();
    const double total = length(lid);
    for (int i = 0; i < 7; ++i) {
      const double t = 0.34 + 0.62 * i / 6.0;
      const Point root = pointAt(lid, total * t);
      const Point down = normalAt(lid, total * t) * -1;
      const Point d = rotated(down, 14 + 34 * t);
      const double len = 0.07 + 0.09 * t;
      const Polyline lash = cubic(root, root + d * (len * 0.4), root + d * (len * 0.75),
                                  root + d * len + rotated(d, 90) * (len * 0.2), 8);
      lashes.push_back(
          frame.toModel(shapeOf(ribbon(lash, [](double f) { return 0.003 + 0.016 * (1 - f); }))));
    }
    plan.painted = lashes;
    plan.dotLines = {frame.toModel(
        offsetLine(portion(eye::lowerLid(), 0.3, 1.0), [](double f) { return -0.05 - 0.04 * f; }))};
    plan.draw = [=](Svg& svg) {
      for (const Shape& s : lashes) svg.fill(s, c0);
    };
  } else {
    throw ContentError(step.where + "region: \"" + kind + "\" is no region of an eye");
  }
  return plan;
}

std::vector<Shape> motifShapes(const PaintStep& step, std::vector<Colour>& colours) {
  const Region& r = step.region;
  const Point c = r.at;
  const double s = r.size;
  const Colour c0 = at(step.colours, 0), c1 = at(step.colours, 1);
  std::vector<Shape> shapes;
  if (r.motif == "heart") {
    shapes.push_back(shapeOf(heart(c, s)));
    colours = {c0};
  } else if (r.motif == "stars") {
    shapes.push_back(shapeOf(star(c + Point{-0.10, -0.12} * s, 0.36 * s, 0.17 * s, 5, 80)));
    shapes.push_back(shapeOf(star(c + Point{0.31, 0.30} * s, 0.22 * s, 0.105 * s, 5, 100)));
    shapes.push_back(shapeOf(star(c + Point{0.30, -0.40} * s, 0.15 * s, 0.075 * s, 5, 90)));
    shapes.push_back(shapeOf(ellipse(c + Point{-0.40, 0.30} * s, 0.065 * s, 0.065 * s, 20)));
    shapes.push_back(shapeOf(ellipse(c + Point{0.02, 0.42} * s, 0.05 * s, 0.05 * s, 20)));
    colours = {c0, c1, c0, c1, c0};
  } else if (r.motif == "flower") {
    for (int i = 0; i < 5; ++i) {
      const Point petal = c + direction(90 + 72.0 * i) * (0.22 * s);
      Ring e = ellipse({0, 0}, 0.2 * s, 0.13 * s, 28);
      for (Point& p : e) p = petal + rotated(p, 90 + 72.0 * i);
      shapes.push_back(shapeOf(e));
    }
    shapes.push_back(shapeOf(ellipse(c, 0.13 * s, 0.13 * s, 24)));
    colours = {c0, c0, c0, c0, c0, c1};
  } else {
    throw ContentError(step.where + "region.motif: \"" + r.motif +
                       "\" is no motif (known: heart, stars, flower)");
  }
  return shapes;
}

LayerPlan faceLayer(const PaintStep& step) {
  const Colour c0 = at(step.colours, 0), c1 = at(step.colours, 1);
  const bool glitter = step.sparkle;
  LayerPlan plan;
  plan.pixelsPerUnit = kFacePixels;
  const std::string& kind = step.region.kind;
  if (kind == "lips") {
    const Shape lips = shapeOf(face::lips());
    const Shape upper = shapeOf(face::upperLip()), lower = shapeOf(face::lowerLip());
    const Point tip = face::noseTip();
    plan.painted = {lips};
    plan.dotArea = {lips};
    plan.draw = [=](Svg& svg) {
      svg.fill(upper, vertical(svg, tip.x, -1.5, -1.12, darker(c0, 0.12), c0, 1));
      svg.fill(lower, vertical(svg, tip.x, -1.84, -1.5, c0, c1, 1));
      svg.outline(lips, darker(c0, 0.3), 0.022, 0.7);
      svg.stroke(face::mouthLine(), darker(c0, 0.35), 0.03, 0.8);
      svg.fill(shapeOf(ellipse({tip.x + 0.16, -1.66}, 0.2, 0.05, 24)), kWhite, 0.55);
      svg.fill(shapeOf(ellipse({tip.x - 0.3, -1.26}, 0.1, 0.03, 16)), kWhite, 0.45);
      if (glitter) drawSparkles(svg, {lips}, 0.04, 6, 41);
    };
  } else if (kind == "noseSides") {
    std::vector<Shape> strips;
    for (Side side : {Side::Right, Side::Left}) {
      strips.push_back(shapeOf(ribbon(
          face::noseSide(side), [](double f) { return 0.025 + 0.05 * bump(f * 0.8 + 0.15); })));
    }
    plan.painted = strips;
    plan.dotLines = {face::noseSide(Side::Left), face::noseSide(Side::Right)};
    plan.draw = [=](Svg& svg) {
      const std::string soft = svg.blur(0.045);
      for (const Shape& s : strips) svg.fill(s, hex(c0), 0.42, soft);
    };
  } else if (kind == "noseRidge") {
    const Shape ridge =
        shapeOf(ribbon(face::noseRidge(), [](double f) { return 0.03 + 0.03 * bump(f); }));
    const Shape tipDot = shapeOf(ellipse(face::noseTip() + Point{0, 0.05}, 0.1, 0.07, 28));
    plan.painted = {ridge, tipDot};
    plan.dotLines = {joined(face::noseRidge(), {face::noseTip() + Point{0, 0.03}})};
    plan.draw = [=](Svg& svg) {
      svg.fill(ridge, c0, 0.9);
      svg.fill(tipDot, c0, 0.9);
      if (glitter) drawSparkles(svg, {ridge, tipDot}, 0.035, 5, 53);
    };
  } else if (kind == "motif") {
    std::vector<Colour> colours;
    const std::vector<Shape> shapes = motifShapes(step, colours);
    plan.painted = shapes;
    plan.dotArea = shapes;
    const double s = step.region.size;
    plan.draw = [=](Svg& svg) {
      for (std::size_t i = 0; i < shapes.size(); ++i) {
        // A sticker's white border, drawn inside the motif so it paints nothing beyond it.
        const Bounds b = boundsOf(shapes[i]);
        svg.fill(shapes[i], colours[i]);
        svg.beginClipped(shapes[i]);
        svg.outline(shapes[i], kWhite, std::min(0.07, 0.14 * std::min(b.width(), b.height())),
                    0.95);
        svg.endGroup();
        svg.fill(shapeOf(ellipse({b.minX + b.width() * 0.36, b.minY + b.height() * 0.68},
                                 b.width() * 0.1, b.height() * 0.07, 16)),
                 kWhite, 0.6);
      }
      if (glitter) drawSparkles(svg, shapes, 0.035 * s + 0.02, 6, 67);
    };
  } else {
    std::string known;
    for (const std::string& n : regionNames()) known += (known.empty() ? "" : ", ") + n;
    throw ContentError(step.where + "region: \"" + kind + "\" is no region (known: " + known +
                       ", or a motif)");
  }
  return plan;
}

void dashedOutline(Svg& svg, const Ring& ring, Colour halo, double width) {
  const std::string dashes = number(width * 2.4) + " " + number(width * 2.2);
  svg.strokeRing(ring, halo, width * 2.2, 0.35, "");
  svg.strokeRing(ring, kWhite, width, 0.95, dashes);
}

void dashedLine(Svg& svg, const Polyline& line, Colour halo, double width) {
  const std::string dashes = number(width * 2.4) + " " + number(width * 2.2);
  svg.stroke(line, halo, width * 2.2, 0.35);
  svg.stroke(line, kWhite, width, 0.95, dashes);
  // An arrow head at the end, along the way the stroke goes.
  const double total = length(line);
  const Point end = line.back();
  const Point back = pointAt(line, std::max(0.0, total - width * 6));
  const Point d = end - back;
  const double n = std::hypot(d.x, d.y);
  if (n <= 0) return;
  const Point u = d * (1 / n);
  const Polyline head = {end + rotated(u, 150) * (width * 5), end,
                         end + rotated(u, -150) * (width * 5)};
  svg.stroke(head, halo, width * 2.2, 0.35);
  svg.stroke(head, kWhite, width * 1.2, 0.95);
}

}  // namespace

const std::vector<std::string>& regionNames() {
  static const std::vector<std::string> names = {"upperLid",  "browBone",    "lowerLid",    "liner",
                                                 "waterline", "upperLashes", "lowerLashes", "lips",
                                                 "noseSides", "noseRidge"};
  return names;
}

bool isEyeRegion(const Region& region) {
  static const std::vector<std::string> eyes = {"upperLid",  "browBone",    "lowerLid",   "liner",
                                                "waterline", "upperLashes", "lowerLashes"};
  return std::find(eyes.begin(), eyes.end(), region.kind) != eyes.end();
}

LayerPlan planLayer(const PaintStep& step, Side side) {
  return isEyeRegion(step.region) ? eyeLayer(step, side) : faceLayer(step);
}

LayerPlan planPowderVeil(const PowderDescription& powder) {
  // The whole face but the eyes and the lips.
  Shape veil{{face::outline()}};
  for (Side side : {Side::Right, Side::Left}) {
    const EyeFrame frame = eyeFrame(side);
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
    svg.fill(veil,
             svg.radial({kFaceCentreX, 0.4}, 3.6, {{0, lighter(c, 0.25), 0.62}, {1, c, 0.5}}));
    for (Point p : scattered({veil}, 36, 0.5, 71)) {
      svg.fill(Shape{{sparkle(p, 0.06, 10)}}, kWhite, 0.55);
    }
  };
  return plan;
}

Picture layerPicture(const std::string& name, const LayerPlan& plan) {
  Picture p{name, Svg(boundsOf(plan.painted).grown(0.05), plan.pixelsPerUnit)};
  plan.draw(p.svg);
  return p;
}

Picture guidePicture(const std::string& name, const LayerPlan& plan, Colour halo) {
  const double area = areaOf(plan.painted);
  const double width = std::clamp(std::sqrt(area) * 0.035, 0.011, 0.03);
  Bounds b = boundsOf(plan.painted);
  for (const Polyline& l : plan.dotLines) b.include(boundsOf(l));
  Picture p{name, Svg(b.grown(width * 8), plan.pixelsPerUnit)};
  for (const Shape& s : plan.dotArea) {
    for (const Ring& r : s.rings) dashedOutline(p.svg, r, halo, width);
  }
  for (const Polyline& l : plan.dotLines) dashedLine(p.svg, l, halo, width);
  // A sparkle where the painting starts.
  const std::vector<Point> inside = scattered(plan.dotArea, 1, 0, 5);
  const Point start = !plan.dotLines.empty() ? plan.dotLines.front().front()
                      : inside.empty()       ? b.centre()
                                             : inside.front();
  p.svg.fill(Shape{{sparkle(start, width * 6, 0)}}, halo, 0.35);
  p.svg.fill(Shape{{sparkle(start, width * 4.6, 0)}}, Colour{1, 0.95, 0.6}, 1);
  return p;
}

}  // namespace makeover::content
