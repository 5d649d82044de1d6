/*
 * Builds each draggable tool as a flat side view lying along the x axis, working end near x = 0
 * and handle towards larger x, then turns it into a placed picture. A style name picks a painter
 * from toolLooks; the painter collects parts and lines in a ToolDrawing and ends with finish,
 * which scales, rotates and moves them, paints them and measures the touch areas. Parts are
 * painted in the order they were added, so painters add what lies underneath first. Painter sizes
 * are in drawing units, before the scaling by kLength.
 */
#include "art/tool_art.hpp"

#include "art/tool_drawing.hpp"

#include <algorithm>
#include <cmath>
#include <functional>

namespace makeover::content {

namespace {

constexpr double kAngle = -65;   // from the tip towards the handle: down and to the right
constexpr double kLength = 1.1;  // the drawings are about 1.6 long; tools show about 1.8
// The least a slim tool catches: a small finger's press, 150 px of the 1080 x 1920 window, and
// a little more, so that a tool under a scaled parent never falls short by a rounding.
constexpr double kLeastGrab = 152 / kScreenPixelsPerUnit;
constexpr double kPixels = kScreenPixelsPerUnit;  // tools are never zoomed
// Outline width in world units. It is applied after the drawing has been scaled, so changing
// kLength does not thicken it.
constexpr double kLine = 0.022;

// Where a tool's tip lies from its origin: a little right of and below the tool slot, so that a
// tool waiting in the slot (and sliding to and from it) holds its tip off the chin and lips,
// with its handle towards the lower right corner.
constexpr Point kTipFromOrigin{0.15, -0.1};

const Colour kSilver{0.80, 0.82, 0.88};
const Colour kGold{0.98, 0.80, 0.36};
const Colour kCream{0.98, 0.91, 0.80};
const Colour kWood{0.95, 0.82, 0.64};

}  // namespace

// Samples halfWidth at steps + 1 evenly spaced x values, both ends included, and mirrors it about
// the x axis. Since steps is a divisor it must be at least 1, and details of the profile narrower
// than one step can be lost.
Ring body(double from, double to, const std::function<double(double)>& halfWidth, int steps) {
  Polyline top, bottom;
  for (int i = 0; i <= steps; ++i) {
    const double x = from + (to - from) * i / steps;
    top.push_back({x, halfWidth(x)});
    bottom.push_back({x, -halfWidth(x)});
  }
  return between(top, bottom);
}

// The end arcs are centred w inside each end, and the straight sides come from joining one arc to
// the next. The length must be at least 2 * w or the ends cross: the wand's capsule(0.0, 0.36,
// 0.072) has its centres at 0.072 and 0.288.
Ring capsule(double from, double to, double w) {
  Polyline top = arc({from + w, 0}, w, w, 180, 90, 10);
  const Polyline right = arc({to - w, 0}, w, w, 90, -90, 20);
  top.insert(top.end(), right.begin(), right.end());
  const Polyline back = arc({from + w, 0}, w, w, 270, 180, 10);
  top.insert(top.end(), back.begin(), back.end());
  return top;
}

static double luma(Colour c) {
  return 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
}

// Swaps a dark body colour for one mixed with violet. The test is on brightness weighted by
// channel, so pure blue, at 0.11, counts as dark just as black does. Painters use this for bodies
// and handles only; the working end keeps the real colour.
Colour bodyColour(Colour c) {
  return luma(c) < 0.22 ? mix(c, Colour{0.69, 0.42, 0.88}, 0.7) : c;
}

void ToolDrawing::part(const Ring& ring, Colour c, bool shine) {
  parts_.push_back({transformed(ring, Transform::scale(1, across_)), c, shine});
}
// Only the points are scaled by across_; the stroke width is kept as given.
void ToolDrawing::line(const Polyline& l, Colour c, double width) {
  lines_.push_back({transformed(l, Transform::scale(1, across_)), c, width});
}

// The tip is not scaled by across_ as the parts are, so it should lie on the axis (y = 0), as it
// does for all the painters here.
ToolArt ToolDrawing::finish(const std::string& name, Point tip, double tipRadius) const {
  // The drawing is placed so that its tip lies at kTipFromOrigin; the picture stays centred
  // on the tool's origin.
  const Transform upright = Transform::scale(kLength, kLength).then(Transform::rotate(kAngle));
  // Subtracting where the turned tip lands makes it fall exactly on kTipFromOrigin, whichever
  // point of the drawing a painter chose as its tip.
  const Transform toWorld = upright.then(Transform::translate(kTipFromOrigin - upright.apply(tip)));
  std::vector<Shape> world;
  // One shape per part, in the same order, because the painting loop below pairs world[i] with
  // parts_[i].
  for (const auto& p : parts_) world.push_back(transformed(Shape{{p.ring}}, toWorld));
  // Lines do not count towards the bounds. The margin leaves room for the outline and for the
  // shadow, which drops by 0.03.
  const Bounds drawing = boundsOf(world).grown(0.04);
  // The larger reach is used on both sides to keep the origin in the middle: a drawing from -0.1
  // to 0.9 gets a canvas from -0.9 to 0.9.
  const double halfWidth = std::max(-drawing.minX, drawing.maxX);
  const double halfHeight = std::max(-drawing.minY, drawing.maxY);
  Picture picture{name,
                  Svg(Bounds{-halfWidth, -halfHeight, halfWidth, halfHeight, false}, kPixels)};
  Svg& svg = picture.svg;
  // A soft shadow below the tool.
  for (const Shape& s : world) {
    svg.fill(transformed(s, Transform::translate({0.018, -0.03})), hex(kBlack), 0.12);
  }
  for (std::size_t i = 0; i < parts_.size(); ++i) {
    const Part& p = parts_[i];
    const Bounds pb = boundsOf(p.ring);
    // Across the part: lighter on the upper side.
    const Point from = toWorld.apply({pb.centre().x, pb.maxY});
    // The gradient's ends are taken across the untilted part and then transformed, so the shading
    // turns with the tool.
    const Point to = toWorld.apply({pb.centre().x, pb.minY});
    const std::string paint =
        p.shine ? svg.linear(
                      from, to,
                      {{0, lighter(p.colour, 0.35)}, {0.45, p.colour}, {1, darker(p.colour, 0.18)}})
                : hex(p.colour);
    svg.fillOutlined(world[i], paint, darker(p.colour, 0.42), kLine);
  }
  // Lines go on after all the parts, so a highlight cannot be hidden by a part added later.
  for (const auto& l : lines_) svg.stroke(transformed(l.line, toWorld), l.colour, l.width, 0.9);
  return ToolArt{
      std::move(picture),
      kTipFromOrigin,
      tipRadius * kLength,
      {std::max(drawing.width() * 0.8, kLeastGrab), std::max(drawing.height() * 0.8, kLeastGrab)},
      drawing.centre()};
}

// The half width runs from w0 to w1, and the last 6% closes in a rounded end. At f = 0.97 the
// factor is sqrt(1 - 0.5 * 0.5), about 0.87; at f = 1 it is 0, and the added 0.001 keeps the two
// sides from meeting.
void handle(ToolDrawing& d, double from, double to, double w0, double w1, Colour c) {
  d.part(body(from, to,
              [=](double x) {
                const double f = (x - from) / (to - from);
                const double end =
                    std::sqrt(std::max(0.0, 1 - std::pow(std::max(0.0, f - 0.94) / 0.06, 2)));
                return (w0 + (w1 - w0) * f) * end + 0.001;
              }),
         c);
  d.line({{from + 0.08, w0 * 0.45}, {to - 0.12, w1 * 0.45}}, kWhite, 0.018);
}

namespace {

ToolArt brush(const std::string& name, Colour c, double headLength, double headWidth,
              double tipSlant, bool fan) {
  ToolDrawing d;
  // The ferrule overlaps both the bristles and the handle by 0.02 so that no gap shows. With a
  // head of 0.36 it runs from 0.34 to 0.60 and the handle starts at 0.58.
  const double ferruleFrom = headLength - 0.02, ferruleTo = headLength + 0.24;
  handle(d, ferruleTo - 0.02, 1.62, 0.068, 0.048, bodyColour(lighter(c, 0.1)));
  d.part(body(ferruleFrom, ferruleTo, [](double) { return 0.07; }), kSilver);
  // The bristles: cream at the ferrule, dipped in the colour at the tip.
  const auto halfWidth = [=](double x) {
    const double f = x / headLength;
    // Swells from 0 at the tip to 1 at 35% of the head, then stays there while the 0.35 * f * f
    // term narrows the head again towards the ferrule. For a headWidth of 0.11 the half width is
    // 0.062 at the tip, about 0.11 at its widest and about 0.095 at the ferrule.
    const double round = std::sqrt(std::max(0.0, 1 - std::pow(1 - std::min(1.0, f / 0.35), 2)));
    return 0.06 + (headWidth - 0.06) * round * (1 - 0.35 * f * f) + 0.002;
  };
  // A shear: points above the axis move towards the handle and those below move away. With a slant
  // of 0.5, a point at y = 0.1 shifts by 0.05; a slant of 0 changes nothing.
  const auto slanted = [=](Ring r) {
    for (Point& p : r) p.x += tipSlant * p.y;
    return r;
  };
  if (fan) {
    // The arc is centred on the ferrule end and spans 118 to 242 degrees, so its middle touches x
    // = 0. The fan uses neither halfWidth nor tipSlant.
    Polyline top = arc({headLength, 0}, headLength, headWidth, 180 - 62, 180 + 62, 24);
    Ring head = between(Polyline{{headLength - 0.02, 0.06}}, top);
    head.push_back({headLength - 0.02, -0.06});
    d.part(head, mix(kCream, c, 0.55));
    for (int i = -3; i <= 3; ++i) {
      d.line({{headLength - 0.04, 0.012 * i},
              Point{headLength, 0} + direction(180 + 16.0 * i) * (headLength * 0.9)},
             darker(mix(kCream, c, 0.55), 0.15), 0.012);
    }
  } else {
    d.part(slanted(body(0, headLength, halfWidth)), mix(kCream, c, 0.3));
    // The dipped part reuses the same profile and slant over the first 42% of the head, so its
    // edges follow the bristles beneath.
    d.part(slanted(body(0, headLength * 0.42, halfWidth)), c, false);
  }
  return d.finish(name, {headLength * 0.22, 0}, 0.09);
}

ToolArt pencil(const std::string& name, Colour c) {
  ToolDrawing d;
  const Colour bodyC = bodyColour(c);
  d.part(body(0.26, 1.5, [](double x) { return x > 1.44 ? 0.062 - (x - 1.44) * 0.4 : 0.062; }),
         bodyC);
  d.part(body(1.4, 1.5, [](double) { return 0.064; }), kSilver);
  // The wood widens from 0.02 to 0.062, which is the body's half width, so the cone meets the body
  // without a step.
  d.part(body(0.09, 0.27, [](double x) { return 0.02 + (x - 0.09) / 0.18 * 0.042; }), kWood, false);
  d.part(body(0.0, 0.1, [](double x) { return 0.004 + x / 0.1 * 0.018; }), c, false);
  d.line({{0.32, 0.02}, {1.36, 0.02}}, lighter(bodyC, 0.45), 0.016);
  return d.finish(name, {0.03, 0}, 0.07);
}

ToolArt wand(const std::string& name, Colour c, Colour accent) {
  ToolDrawing d;
  // A nearly white accent is not used for the handle, which then takes the tool's own colour.
  const Colour handleC = luma(accent) > 0.9 ? bodyColour(c) : accent;
  handle(d, 0.6, 1.6, 0.09, 0.075, handleC);
  d.part(body(0.58, 0.7, [](double) { return 0.095; }), kGold);
  d.part(body(0.32, 0.62, [](double) { return 0.016; }), kSilver);
  d.part(capsule(0.0, 0.36, 0.072), c, false);
  for (int i = 0; i < 7; ++i) {
    const double x = 0.05 + 0.26 * i / 6.0;
    d.line({{x - 0.02, 0.06}, {x + 0.02, -0.06}}, lighter(c, 0.35), 0.014);
  }
  // The tip sits near the middle of the bristles, not at their end, so the wand works with its
  // side.
  return d.finish(name, {0.17, 0}, 0.09);
}

ToolArt lipstick(const std::string& name, Colour c, Colour accent) {
  ToolDrawing d;
  const Colour caseC = luma(accent) > 0.9 ? darker(c, 0.25) : accent;
  d.part(body(0.46, 1.42, [](double x) { return x > 1.36 ? 0.13 - (x - 1.36) * 1.2 : 0.13; }),
         caseC);
  d.part(body(0.44, 0.54, [](double) { return 0.135; }), kGold);
  d.part(body(0.28, 0.46, [](double) { return 0.112; }), kGold);
  // The bullet, cut at a slant.
  d.part(Ring{{0.3, 0.095},
              {0.1, 0.095},
              {0.02, 0.05},
              {0.0, 0.0},
              {0.03, -0.06},
              {0.2, -0.095},
              {0.3, -0.095}},
         c);
  return d.finish(name, {0.07, 0}, 0.1);
}

ToolArt tattooPen(const std::string& name, Colour c) {
  ToolDrawing d;
  d.part(body(0.32, 1.5, [](double x) { return x > 1.42 ? 0.064 - (x - 1.42) * 0.5 : 0.064; }),
         bodyColour(c));
  d.part(body(0.82, 1.18, [](double) { return 0.075; }), kSilver);
  d.part(body(0.12, 0.34, [](double x) { return 0.014 + (x - 0.12) / 0.22 * 0.05; }), kSilver);
  // Added last to lie over the needle, and centred on the same point that finish gets as the tip.
  d.part(star({0.07, 0}, 0.1, 0.045, 5, 180), c);
  return d.finish(name, {0.07, 0}, 0.075);
}

// A foundation bottle: a rounded bottle of the cream's colour, its pump cap in the accent, and
// the nozzle at the working end.
ToolArt bottle(const std::string& name, Colour c, Colour accent) {
  ToolDrawing d(1.0);
  d.part(body(0.5, 1.62,
              [](double x) {
                const double f = (x - 0.5) / 1.12;
                // The eighth power keeps the sides almost straight and rounds only the ends: the
                // half width is 0.25 in the middle, still about 0.23 at f = 0.9, and nearly 0 at f
                // = 1.
                const double round = std::sqrt(std::max(0.0, 1 - std::pow(2 * f - 1, 8)));
                return 0.25 * round + 0.002;
              }),
         lighter(c, 0.05));
  d.part(body(0.9, 1.3, [](double) { return 0.258; }), kWhite);
  d.part(body(0.4, 0.54, [](double) { return 0.1; }), kGold);
  d.part(capsule(0.16, 0.44, 0.09), accent);
  d.part(body(0.0, 0.18, [](double x) { return 0.018 + x * 0.18; }), kSilver);
  d.line({{0.98, 0.1}, {1.22, 0.1}}, c, 0.05);
  d.line({{0.98, -0.02}, {1.16, -0.02}}, lighter(accent, 0.3), 0.03);
  return d.finish(name, {0.03, 0}, 0.08);
}

ToolArt puff(const std::string& name, Colour c, Colour accent) {
  ToolDrawing d(1.0);
  // A ribbon loop to hold, then the round puff.
  Ring loop = ellipse({1.0, 0}, 0.32, 0.16, 36);
  Ring hole = ellipse({1.02, 0}, 0.22, 0.075, 36);
  d.part(body(0.62, 0.82, [](double) { return 0.07; }), accent);
  d.part(loop, accent);
  // The hole is not cut out but painted over the loop in a pale tint, so what lies behind the tool
  // does not show through.
  d.part(hole, lighter(c, 0.5), false);
  d.part(ellipse({0.42, 0}, 0.42, 0.42, 56), c);
  d.part(ellipse({0.42, 0}, 0.3, 0.3, 48), lighter(c, 0.35), false);
  d.line(arc({0.42, 0}, 0.36, 0.36, 110, 160, 10), kWhite, 0.03);
  // The tip is the puff's centre, with a wide radius of 0.24 that finish scales to 0.264, so most
  // of the disc's face works.
  return d.finish(name, {0.42, 0}, 0.24);
}

}  // namespace

// Built on the first call and kept for the whole run, so the reference stays valid. The lambdas
// capture nothing, which lets them convert to ToolPainter, and they drop the accent for painters
// that take none.
const StyleTable<ToolPainter>& toolLooks() {
  static const StyleTable<ToolPainter> table(
      "tool style",
      {{"flatBrush",
        [](const std::string& n, Colour c, Colour) { return brush(n, c, 0.36, 0.11, 0.0, false); }},
       {"fluffyBrush",
        [](const std::string& n, Colour c, Colour) { return brush(n, c, 0.46, 0.17, 0.0, false); }},
       {"smallBrush", [](const std::string& n, Colour c,
                         Colour) { return brush(n, c, 0.28, 0.075, 0.0, false); }},
       {"angledBrush",
        [](const std::string& n, Colour c, Colour) { return brush(n, c, 0.44, 0.15, 0.5, false); }},
       {"fanBrush",
        [](const std::string& n, Colour c, Colour) { return brush(n, c, 0.46, 0.24, 0.0, true); }},
       {"linerPencil", [](const std::string& n, Colour c, Colour) { return pencil(n, c); }},
       {"mascaraWand", wand},
       {"lipstick", lipstick},
       {"tattooPen", [](const std::string& n, Colour c, Colour) { return tattooPen(n, c); }},
       {"powderPuff", puff},
       {"foundationBottle", bottle}});
  return table;
}

ToolArt drawTool(const std::string& name, const std::string& style, Colour colour, Colour accent,
                 const std::string& where) {
  // The look-up comes first, so an unknown style throws before anything is drawn.
  return toolLooks().find(style, where)(name, colour, accent);
}

}  // namespace makeover::content
