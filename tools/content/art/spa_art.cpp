/*
 * Draws the pictures for the skin, lip, brow and pimple steps and their tools, and gives the
 * places of big pimples and stray hairs. A face layer settles its shapes first, because picture()
 * fixes the drawing's bounds from them, and then adds paint back to front, often inside a clip
 * that endGroup must close. Face layers keep the model's coordinates; pimple parts, a stray hair
 * and the squeeze rings are drawn about the origin, to be placed elsewhere. Random detail comes
 * from a Dice with a fixed seed per drawing, so the order of draws is part of the result.
 */
#include "art/spa_art.hpp"

#include <algorithm>
#include <cmath>

#include "art/pen.hpp"
#include "art/portrait_geometry.hpp"
#include "art/tool_drawing.hpp"

namespace makeover::content {

namespace {

constexpr double kPixels = 300;

// The same numbers every time, so that the same descriptions give the same pictures.
class Dice {
 public:
  // Unsigned arithmetic wraps on overflow, which the generator relies on; the state must stay
  // unsigned.
  explicit Dice(unsigned seed) : state_(seed * 2654435761u + 1) {}
  double unit() {
    // The low 8 bits of such a generator repeat after few steps, so they are dropped. The 24 bits
    // left, divided by 2^24, give a value from 0 up to but not including 1.
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<double>(state_ >> 8) / static_cast<double>(1u << 24);
  }
  double between(double low, double high) { return low + (high - low) * unit(); }

 private:
  unsigned state_;
};

Point at(double dx, double y) {
  return fromFaceCentre(dx, y);
}

// The rings are only gathered, not merged. The lists passed here hold rings that lie apart;
// overlapping ones could be filled differently where they cross.
Shape unionOf(const std::vector<Ring>& rings) {
  return Shape{rings};
}

// The margin leaves room for strokes that straddle a shape's edge. Since the bounds stay in the
// model's frame, their centre is also where the sprite belongs on her.
Picture picture(const std::string& name, const std::vector<Shape>& painted, double margin = 0.05) {
  return Picture{name, Svg(boundsOf(painted).grown(margin), kPixels)};
}

// A point inside the shape, the same for the same dice.
Point inside(const Shape& shape, Dice& dice) {
  const Bounds b = boundsOf(shape);
  // Draws from the bounding box until a point lands in the shape, so the shape must have some area
  // or this never returns. The number of draws depends on the shape: changing it shifts every
  // later draw from the same dice.
  for (;;) {
    // Braces evaluate from left to right, so x is drawn before y whatever the compiler.
    const Point p{dice.between(b.minX, b.maxX), dice.between(b.minY, b.maxY)};
    if (contains(shape, p)) return p;
  }
}

const Colour kCrackLine{0.55, 0.36, 0.3};
const Colour kStrayHair{0.23, 0.14, 0.09};

// Flaws on the forehead stay low, between the brows and below every model's fringe (the
// lowest comes down to 2.42).
constexpr double kForeheadTop = 2.3;

// The forehead patch reaches 2.0 + 0.27 = 2.27, just under kForeheadTop; moving or enlarging it
// must keep to that limit.
std::vector<Ring> dryPatches() {
  return {ellipse(at(0, 2.0), 0.62, 0.27), ellipse(at(1.8, -0.55), 0.55, 0.45),
          ellipse(at(-1.8, -0.55), 0.55, 0.45), ellipse(at(0, -2.42), 0.55, 0.24)};
}

Ring upperLipBand() {
  // The ends are trimmed by 8 % so the band stops short of the mouth's corners. It begins 0.04 off
  // the lip edge, leaving the lips bare, and is 0.16 deep at its ends and 0.26 in the middle.
  const Polyline edge = portion(face::upperLipEdge(), 0.08, 0.92);
  return between(offsetLine(edge, [](double) { return 0.04; }),
                 offsetLine(edge, [](double f) { return 0.2 + 0.1 * std::sin(f * 3.14159); }));
}

// The face, a little in from its outline, from above the brows to above the bottom of the
// chin (the outline pressed down to that height, so that its rounded ends stay round), with
// holes for the eyes and the mouth: where a face mask goes.
Shape maskArea() {
  constexpr double kBottom = -2.35;
  const Point centre = at(0, 0.4);
  Ring outer;
  // Pulling the points towards the centre by a tenth narrows the face on all sides; the next step
  // changes heights only. The outline's run of about -2.71 to 3.30 is then mapped linearly onto
  // -2.35 to 2.3, so heights shrink to roughly 77 % while widths stay.
  for (Point p : face::outline()) outer.push_back(centre + (p - centre) * 0.9);
  const Bounds b = boundsOf(outer);
  for (Point& q : outer) q.y = kBottom + (q.y - b.minY) * (kForeheadTop - kBottom) / b.height();
  Shape s{{outer}};
  // The holes are wider than what they spare: 0.82 from the eye's centre against corners at 0.70.
  for (Side side : {Side::Right, Side::Left})
    s.rings.push_back(ellipse(eyeFrame(side).centre, 0.82, 0.5));
  // This hole spans -2.00 to -0.96, while the lips run from about -1.87 to -1.09, so the mask
  // keeps off them all round.
  s.rings.push_back(ellipse(at(0, -1.48), 1.02, 0.52));
  return s;
}

}  // namespace

SpaLayer drawCrackedSkin(const std::string& name) {
  const std::vector<Ring> patches = dryPatches();
  const Shape all = unionOf(patches);
  SpaLayer layer{picture(name, {all}), {all}, {all}};
  Svg& svg = layer.picture.svg;
  // Cracks start inside a patch but wander freely; the clip cuts them off at the edge so none runs
  // onto healthy skin.
  svg.beginClipped(all);
  Dice dice(7);
  for (const Ring& patch : patches) {
    const Bounds b = boundsOf(patch);
    const Shape one = shapeOf(patch);
    svg.fill(one, svg.radial(b.centre(), std::max(b.width(), b.height()) * 0.6,
                             {{0, kWhite, 0.55}, {0.75, kWhite, 0.4}, {1, kWhite, 0.28}}));
    // Cracks: short zigzags across the dry skin, with a pale lip along each.
    const int cracks = static_cast<int>(b.width() * b.height() * 9) + 3;
    // The count follows the patch's size: a cheek patch of about 1.1 by 0.9 gives 8.91, cut to 8,
    // plus 3, so 11 cracks. The same count serves for the flakes, and the 3 keeps a tiny patch
    // from being left bare.
    for (int c = 0; c < cracks; ++c) {
      Polyline line{inside(one, dice)};
      double heading = dice.between(0, 360);
      const int segments = 4 + static_cast<int>(dice.between(0, 4));
      // Four to seven pieces, each turning at most 50 degrees from the one before, so the line
      // zigzags onward rather than doubling back sharply.
      for (int k = 0; k < segments; ++k) {
        heading += dice.between(-50, 50);
        line.push_back(line.back() + direction(heading) * dice.between(0.06, 0.12));
      }
      // The pale stroke goes first, wider and shifted slightly right and down, so that the dark
      // crack on top leaves a thin light rim on that side. Swapping the two would bury the crack.
      svg.stroke(transformed(line, Transform::translate({0.008, -0.01})), kWhite, 0.03, 0.6);
      svg.stroke(line, kCrackLine, 0.022, 0.8);
    }
    // A few flakes.
    for (int f = 0; f < cracks; ++f) {
      // A five-pointed star looks the same after 72 degrees, so a turn of 0 to 72 already covers
      // every way it can lie.
      const Point p = inside(one, dice);
      svg.fill(shapeOf(star(p, 0.04, 0.025, 5, dice.between(0, 72))), kWhite, 0.75);
    }
  }
  svg.endGroup();
  return layer;
}

SpaLayer drawUpperLipHair(const std::string& name) {
  const Shape band = shapeOf(upperLipBand());
  SpaLayer layer{picture(name, {band}), {band}, {band}};
  Svg& svg = layer.picture.svg;
  svg.beginClipped(band);
  // A faint tint under the hairs makes the band read as a shadow even between them.
  svg.fill(band, kStrayHair, 0.22);
  Dice dice(11);
  for (int i = 0; i < 90; ++i) {
    const Point p = inside(band, dice);
    // Fine hairs growing down and out from the middle.
    const double side = p.x < kFaceCentreX ? -1 : 1;
    // 270 degrees is straight down. To the right of the centre line the angle becomes 285 to 315,
    // to the left 225 to 255, so the hairs fan outwards on both sides.
    const Point tip = p + direction(270 + side * dice.between(15, 45)) * dice.between(0.06, 0.1);
    svg.stroke({p, tip}, kStrayHair, 0.02, 0.8);
  }
  svg.endGroup();
  return layer;
}

SpaLayer drawNeatLips(const std::string& name) {
  const Shape lips = shapeOf(face::lips());
  // The four lip pictures take their bounds from this same shape with the same margin, so they
  // share one size and centre and line up when laid over or swapped for each other. A different
  // margin in one would not move its centre but would change its size.
  SpaLayer layer{picture(name, {lips}), {lips}, {lips}};
  Svg& svg = layer.picture.svg;
  const Colour coral{0.94, 0.38, 0.49};
  svg.fill(shapeOf(face::upperLip()),
           svg.linear(at(0, -1.1), at(0, -1.5), {{0, darker(coral, 0.08)}, {1, coral}}));
  svg.fill(
      shapeOf(face::lowerLip()),
      svg.linear(at(0, -1.5), at(0, -1.87), {{0, lighter(coral, 0.1)}, {1, darker(coral, 0.12)}}));
  // The outline and the mouth line come after both fills, to cover the seam where the two lips
  // meet.
  svg.outline(lips, darker(coral, 0.35), 0.025, 0.8);
  svg.stroke(face::mouthLine(), darker(coral, 0.5), 0.03, 0.85);
  return layer;
}

Picture drawLipGloss(const std::string& name) {
  const Shape lips = shapeOf(face::lips());
  Picture p = picture(name, {lips});
  p.svg.beginClipped(lips);
  p.svg.fill(shapeOf(ellipse(at(0.18, -1.68), 0.34, 0.07)), kWhite, 0.65);
  p.svg.fill(shapeOf(ellipse(at(-0.32, -1.25), 0.16, 0.04)), kWhite, 0.5);
  // The clip ends before the sparkles, so their points may stick out past the lip's edge without
  // being cut.
  p.svg.endGroup();
  p.svg.fill(shapeOf(sparkle(at(0.52, -1.6), 0.09)), kWhite, 0.95);
  p.svg.fill(shapeOf(sparkle(at(-0.5, -1.72), 0.06)), kWhite, 0.9);
  return p;
}

Picture drawDryLips(const std::string& name) {
  const Shape lips = shapeOf(face::lips());
  Picture p = picture(name, {lips});
  const Colour dry{0.82, 0.62, 0.6};
  p.svg.fill(lips, p.svg.linear(at(0, -1.1), at(0, -1.87), {{0, dry}, {1, darker(dry, 0.1)}}));
  p.svg.outline(lips, darker(dry, 0.3), 0.02, 0.7);
  p.svg.stroke(face::mouthLine(), darker(dry, 0.45), 0.028, 0.8);
  return p;
}

Picture drawLipCracks(const std::string& name) {
  const Shape lips = shapeOf(face::lips());
  Picture p = picture(name, {lips});
  p.svg.beginClipped(lips);
  Dice dice(5);
  for (int i = 0; i < 22; ++i) {
    // The 22 cracks are spread evenly from -0.72 to 0.72, about 0.069 apart, and alternate between
    // the upper lip (even i) and the lower one. Their starting heights are fixed while the lips
    // narrow towards the corners, so the clip trims those near the ends.
    const double x = -0.72 + 1.44 * i / 21.0;
    const bool upper = i % 2 == 0;
    const Point from = at(x, upper ? -1.18 : -1.55);
    const Point to = from + Point{dice.between(-0.03, 0.03), upper ? -0.2 : -0.22};
    // The middle point is pushed 0.02 sideways to give the crack a bend.
    p.svg.stroke({from, lerp(from, to, 0.5) + Point{0.02, 0}, to}, Colour{0.6, 0.34, 0.33}, 0.02,
                 0.8);
  }
  for (int i = 0; i < 14; ++i) {
    p.svg.fill(shapeOf(star(inside(lips, dice), 0.035, 0.02, 5)), kWhite, 0.8);
  }
  p.svg.endGroup();
  return p;
}

SpaLayer drawBlackMask(const std::string& name) {
  const Shape area = maskArea();
  SpaLayer layer{picture(name, {area}), {area}, {area}};
  Svg& svg = layer.picture.svg;
  // The gradient's centre lies high on the picture's left, which puts the sheen there and lets the
  // mask darken away from it.
  svg.fill(area, svg.radial(at(-0.6, 1.4), 4.2,
                            {{0, Colour{0.24, 0.22, 0.27}},
                             {0.6, Colour{0.13, 0.11, 0.15}},
                             {1, Colour{0.08, 0.07, 0.09}}}));
  // Specks are placed by their centres, so without this clip one near a hole would spill over the
  // eye or mouth opening.
  svg.beginClipped(area);
  Dice dice(3);
  for (int i = 0; i < 120; ++i) {
    svg.fill(shapeOf(ellipse(inside(area, dice), 0.03, 0.03, 10)), kWhite, 0.1);
  }
  svg.endGroup();
  return layer;
}

Picture drawSpots(const std::string& name) {
  const std::vector<Ring> zones = {ellipse(at(1.7, -0.3), 0.7, 0.55),
                                   ellipse(at(-1.7, -0.3), 0.7, 0.55),
                                   ellipse(at(0, 0.3), 0.25, 0.5)};
  Picture p = picture(name, {unionOf(zones)});
  Dice dice(17);
  for (int i = 0; i < 18; ++i) {
    // Taking the zones in turn gives six spots to each cheek and six to the nose; picking from
    // their union instead would favour the larger cheeks.
    const Point c = inside(shapeOf(zones[static_cast<std::size_t>(i % 3)]), dice);
    const double r = dice.between(0.035, 0.06);
    p.svg.fill(shapeOf(ellipse(c, r, r * 0.9, 16)),
               p.svg.radial(
                   c, r, {{0, Colour{0.5, 0.3, 0.22}, 0.75}, {1, Colour{0.55, 0.34, 0.25}, 0.35}}));
  }
  return p;
}

Picture drawPinkDust(const std::string& name) {
  const std::vector<Ring> blotches = {
      ellipse(at(1.75, -0.75), 0.75, 0.45), ellipse(at(-1.75, -0.75), 0.75, 0.45),
      ellipse(at(0, -0.3), 0.32, 0.22), ellipse(at(0, -2.2), 0.5, 0.22)};
  // The blur spreads colour well past the ellipses, so the margin is 0.3 here; the usual 0.05
  // would cut the soft edge off in a straight line.
  Picture p = picture(name, {unionOf(blotches)}, 0.3);
  const std::string soft = p.svg.blur(0.12);
  for (const Ring& r : blotches) p.svg.fill(shapeOf(r), hex(Colour{1, 0.45, 0.58}), 0.38, soft);
  return p;
}

Picture drawSmallPimples(const std::string& name) {
  // The forehead zone tops out at 2.23, and a pimple of radius 0.055 centred there reaches 2.285,
  // still below kForeheadTop.
  const std::vector<Ring> zones = {ellipse(at(0, 2.05), 0.7, 0.18), ellipse(at(0, -2.15), 0.6, 0.3),
                                   ellipse(at(2.05, -1.2), 0.3, 0.35),
                                   ellipse(at(-2.05, -1.2), 0.3, 0.35)};
  Picture p = picture(name, {unionOf(zones)});
  Dice dice(23);
  for (int i = 0; i < 16; ++i) {
    const Point c = inside(shapeOf(zones[static_cast<std::size_t>(i % 4)]), dice);
    p.svg.fill(
        shapeOf(ellipse(c, 0.055, 0.055, 16)),
        p.svg.radial(c, 0.06, {{0, Colour{0.93, 0.32, 0.38}}, {1, Colour{0.95, 0.5, 0.5}, 0.3}}));
    p.svg.fill(shapeOf(ellipse(c + Point{-0.012, 0.012}, 0.018, 0.018, 10)), kWhite, 0.85);
  }
  return p;
}

Picture drawSpaTowel(const std::string& name) {
  // The last knot joins back to the first along the bottom. The towel is a little wider than the
  // shoulders, 3.9 against 3.75, and its top edge dips to -4.5 at the centre line.
  const Ring towel =
      closedSpline({at(-3.9, -5.75), at(-3.7, -4.4), at(-2.3, -3.95), at(-1.05, -4.2), at(0, -4.5),
                    at(1.05, -4.2), at(2.3, -3.95), at(3.7, -4.4), at(3.9, -5.75)},
                   10);
  const Shape s = shapeOf(towel);
  Picture p = picture(name, {s});
  const Colour lilac{0.88, 0.84, 0.98};
  p.svg.fillOutlined(s, p.svg.linear(at(0, -3.9), at(0, -5.7), {{0, kWhite}, {1, lilac}}),
                     Colour{0.7, 0.62, 0.84}, kPortraitLine);
  p.svg.stroke(spline({at(-1.05, -4.2), at(-0.6, -4.9), at(0.2, -5.7)}), Colour{0.74, 0.68, 0.88},
               0.05, 0.8);
  Dice dice(29);
  p.svg.beginClipped(s);
  for (int i = 0; i < 140; ++i) {
    p.svg.fill(shapeOf(ellipse(inside(s, dice), 0.035, 0.035, 10)), lilac, 0.7);
  }
  p.svg.endGroup();
  return p;
}

// Centres in the model's frame. The bump, head and halo are drawn about their own origin, so the
// same pictures serve at each of these places.
std::vector<Point> bigPimplePlaces() {
  return {at(-0.3, 2.05), at(1.95, -0.35), at(-1.85, -0.35), at(-0.35, -2.3)};
}

Picture drawPimpleBump(const std::string& name) {
  const double r = kBigPimpleRadius * 1.15;
  Picture p{name, Svg(Bounds{-r, -r, r, r, false}, kPixels)};
  const Shape disc = shapeOf(ellipse({0, 0}, r, r, 40));
  // The opacity falls to 0 at the gradient's end, so the redness melts into whatever skin colour
  // lies beneath.
  p.svg.fill(disc, p.svg.radial({-0.03, 0.03}, r,
                                {{0, Colour{0.92, 0.3, 0.38}},
                                 {0.6, Colour{0.95, 0.42, 0.46}, 0.9},
                                 {1, Colour{0.98, 0.55, 0.55}, 0.0}}));
  p.svg.fill(shapeOf(ellipse({-0.06, 0.07}, 0.05, 0.03, 16)), kWhite, 0.45);
  return p;
}

Picture drawPimpleHead(const std::string& name) {
  const double r = 0.09;
  Picture p{name, Svg(Bounds{-r, -r, r, r, false}, kPixels)};
  const Shape dome = shapeOf(ellipse({0, 0}, r * 0.95, r * 0.95, 32));
  p.svg.fillOutlined(
      dome,
      p.svg.radial({-0.02, 0.02}, r, {{0, Colour{1, 0.99, 0.9}}, {1, Colour{0.96, 0.85, 0.55}}}),
      Colour{0.85, 0.62, 0.42}, 0.012);
  p.svg.fill(shapeOf(ellipse({-0.03, 0.03}, 0.025, 0.02, 12)), kWhite);
  return p;
}

Picture drawPimpleHalo(const std::string& name) {
  const double r = 0.34;
  Picture p{name, Svg(Bounds{-r, -r, r, r, false}, kPixels)};
  p.svg.strokeRing(ellipse({0, 0}, 0.29, 0.29, 48), kWhite, 0.035, 0.95, "0.06 0.045");
  // This point is about 0.297 from the centre, so the sparkle sits on the dashed ring of radius
  // 0.29.
  p.svg.fill(shapeOf(sparkle({0.21, 0.21}, 0.09)), Colour{1, 0.93, 0.55});
  return p;
}

std::vector<StrayHair> strayHairPlaces(const Bounds& reach) {
  // A hair stands this far at most beyond the point of the brow it grows by.
  constexpr double kHairSpread = 0.12;
  std::vector<StrayHair> out;
  Dice dice(31);
  for (Side side : {Side::Right, Side::Left}) {
    const EyeFrame frame = eyeFrame(side);
    const Polyline brow = eye::browLine();
    const double total = length(brow);
    // How far out along the brow the hairs go: where it leaves the reach, at most 96 %.
    const double outward =
        frame.mirror > 0 ? reach.maxX - frame.centre.x : frame.centre.x - reach.minX;
    double last = 0.96;
    // Walks outwards in steps of half a percent and stops at the first point too close to the edge
    // of the reach, keeping the step before it. One pass is enough because the brow line's x only
    // grows from its inner to its outer end. The search runs in the eye's own frame, where outward
    // is positive for both eyes.
    for (double f = 0.04; f <= 0.96; f += 0.005) {
      if (pointAt(brow, total * f).x > outward - kHairSpread) {
        last = f - 0.005;
        break;
      }
    }
    for (int i = 0; i < 16; ++i) {
      // Sixteen hairs are spaced evenly from 4 % to the limit: with 0.96 they stand about 6.1 % of
      // the brow's length apart, and with a shorter reach they crowd closer rather than dropping
      // out.
      const double s = total * (0.04 + (last - 0.04) * i / 15.0);
      const bool above = i % 2 == 0;
      const Point on = pointAt(brow, s);
      const Point n = normalAt(brow, s);
      // A positive distance along the normal is above the brow, a negative one below. Each hair
      // uses two draws whatever the reach, so a narrower reach slides the hairs along but keeps
      // their distances and leans.
      const double away = above ? dice.between(0.15, 0.22) : -dice.between(0.13, 0.19);
      const double lean = dice.between(-30, 30);
      // Mirroring an eye also reverses the sense of a turn, so the lean is negated for the left
      // eye. The dice run on from one eye to the next, so the two brows do not get identical
      // hairs.
      out.push_back({frame.toModel(on + n * away), lean * frame.mirror});
    }
  }
  return out;
}

Picture drawStrayHair(const std::string& name) {
  // The bounds are centred on the origin, so the hair turns about its own middle when given a
  // lean.
  Picture p{name, Svg(Bounds{-0.05, -0.12, 0.05, 0.12, false}, kPixels)};
  p.svg.stroke(spline({{0.0, -0.1}, {0.02, 0}, {-0.005, 0.1}}, 8), kStrayHair, 0.024);
  return p;
}

// Tools: drawn along their axis from the working end (x = 0).

ToolArt drawCrackCleaner(const std::string& name) {
  // A skin-smoothing wand, unlike the slim trimmer at a glance: a big round pad facing the
  // child, soft cream in a glowing aqua rim with a drop of moisture, on a short chunky handle
  // with a spark button.
  ToolDrawing d(1.0);
  const Colour aqua{0.1, 0.74, 0.82}, glow{0.62, 0.94, 1.0}, cream{1, 0.97, 0.9};
  handle(d, 0.62, 1.5, 0.15, 0.13, aqua);
  // The neck widens from 0.08 to 0.18. It begins at 0.46, inside the pad that reaches to 0.56, and
  // the pad is drawn afterwards to cover the join.
  d.part(body(0.46, 0.7, [](double x) { return 0.08 + 0.1 * (x - 0.46) / 0.24; }),
         Colour{0.85, 0.9, 0.97});
  d.part(ellipse({0.26, 0}, 0.3, 0.3, 48), glow);
  d.part(ellipse({0.26, 0}, 0.22, 0.22, 40), cream, false);
  for (double a = 0; a < 360; a += 45) {
    // Eight beads, 0.15 out from the pad's centre, stay on the cream, whose radius is 0.22. The
    // local name hides the file's at() helper inside this loop.
    const Point at = Point{0.26, 0} + direction(a) * 0.15;
    d.part(ellipse(at, 0.028, 0.028, 12), Colour{0.78, 0.94, 1.0}, false);
  }
  // The drop: a round bottom and a point, pointing along the handle's upper side.
  d.part(Ring{{0.2, 0.0},
              {0.24, -0.055},
              {0.3, -0.06},
              {0.34, -0.02},
              {0.34, 0.03},
              {0.3, 0.06},
              {0.24, 0.055}},
         Colour{0.45, 0.82, 1.0});
  d.line({{1.0, -0.06}, {1.06, 0.02}, {1.1, -0.02}, {1.16, 0.06}}, Colour{1, 0.85, 0.3}, 0.04);
  return d.finish(name, {0.26, 0}, 0.2);
}

ToolArt drawPimpleTool(const std::string& name, Colour grip, Colour loop) {
  // A tweezer-like extractor: two slim arms meeting at a round loop, a soft grip.
  ToolDrawing d(1.0);
  const Colour steel{0.8, 0.83, 0.9};
  // The arms thicken from 0.035 to 0.075 at x = 0.78 and then stay even, which lets the grip, at
  // 0.085, cover them along its whole length.
  d.part(body(0.18, 1.55, [](double x) { return 0.035 + 0.04 * std::min(1.0, (x - 0.18) / 0.6); }),
         steel);
  d.part(body(0.75, 1.35, [](double) { return 0.085; }), grip);
  for (double x : {0.85, 1.0, 1.15}) d.line({{x, -0.07}, {x, 0.07}}, lighter(grip, 0.5), 0.025);
  d.part(ellipse({0.1, 0}, 0.13, 0.13, 36), loop);
  // The loop's opening is a pale disc painted over it, not a real hole, so the skin does not show
  // through.
  d.part(ellipse({0.1, 0}, 0.07, 0.07, 28), Colour{0.98, 0.96, 1.0}, false);
  return d.finish(name, {0.1, 0}, 0.12);
}

ToolArt drawTrimmer(const std::string& name) {
  // A small trimmer: a comb head on a rounded lilac body with a button.
  ToolDrawing d(1.0);
  const Colour lilac{0.72, 0.55, 0.95};
  d.part(capsule(0.22, 1.5, 0.17), lilac);
  // The head overlaps the body from 0.22 to 0.26 and is drawn over it, which hides the body's
  // rounded end.
  d.part(body(0.02, 0.26, [](double) { return 0.13; }), Colour{0.85, 0.87, 0.93});
  for (double y : {-0.09, -0.045, 0.0, 0.045, 0.09})
    d.line({{0.02, y}, {0.14, y}}, Colour{0.5, 0.52, 0.6}, 0.022);
  d.part(ellipse({0.75, 0}, 0.07, 0.07, 24), Colour{1, 0.55, 0.75});
  d.line({{1.0, 0.08}, {1.35, 0.08}}, kWhite, 0.03);
  return d.finish(name, {0.08, 0}, 0.13);
}

ToolArt drawLipApplicator(const std::string& name) {
  // A gloss wand: a soft pink doe-foot tip, a clear stem and the bottle's cap as its handle.
  ToolDrawing d(1.0);
  const Colour pink{1, 0.45, 0.62}, cap{0.62, 0.36, 0.9};
  d.part(capsule(0.0, 0.26, 0.07), pink);
  // The stem runs 0.02 into both the tip and the cap, so no gap shows at either join.
  d.part(body(0.24, 0.78, [](double) { return 0.025; }), Colour{0.9, 0.88, 0.95});
  d.part(capsule(0.76, 1.2, 0.11), cap);
  d.line({{0.85, 0.05}, {1.1, 0.05}}, kWhite, 0.025);
  return d.finish(name, {0.08, 0}, 0.1);
}

Picture drawLipBottle(const std::string& name, bool open) {
  // Upright, its mouth at kLipBottleMouth; the picture is centred on the bottle's object.
  const Point m = kLipBottleMouth;
  // The upper limits are the lower ones negated, which keeps the picture's centre at 0,0 wherever
  // the mouth lies. Open and closed bottles share these bounds, so swapping them does not shift
  // the glass.
  const Bounds bounds{m.x - 0.45, m.y - 0.95, -m.x + 0.45, -m.y + 0.95, false};
  Picture p{name, Svg(bounds, 220)};
  const Colour glass{0.98, 0.8, 0.88}, gloss{1, 0.45, 0.62}, cap{0.62, 0.36, 0.9};
  const Shape bottle = shapeOf(roundedRect(m + Point{0, -0.45}, 0.52, 0.72, 0.14));
  p.svg.fill(transformed(bottle, Transform::translate({0.02, -0.03})), kBlack, 0.15);
  p.svg.fillOutlined(
      bottle,
      p.svg.linear(m + Point{-0.26, 0}, m + Point{0.26, 0},
                   {{0, lighter(glass, 0.4)}, {0.5, glass}, {1, darker(glass, 0.1)}}),
      darker(glass, 0.4), 0.022);
  p.svg.fill(shapeOf(roundedRect(m + Point{0, -0.52}, 0.38, 0.46, 0.1)), gloss, 0.9);
  p.svg.fill(shapeOf(roundedRect(m + Point{-0.12, -0.4}, 0.06, 0.4, 0.03)), kWhite, 0.6);
  const Shape neck = shapeOf(roundedRect(m + Point{0, -0.04}, 0.24, 0.14, 0.04));
  // The neck reaches 0.02 down over the top of the glass to close the joint, and its upper end is
  // where the dark opening or the cap goes.
  p.svg.fillOutlined(neck, hex(Colour{0.85, 0.86, 0.92}), Colour{0.5, 0.5, 0.6}, 0.02);
  if (open) {
    p.svg.fill(shapeOf(ellipse(m + Point{0, 0.03}, 0.09, 0.04, 20)), Colour{0.45, 0.2, 0.3});
  } else {
    const Shape top = shapeOf(roundedRect(m + Point{0, 0.28}, 0.26, 0.46, 0.1));
    p.svg.fillOutlined(top,
                       p.svg.linear(m + Point{-0.13, 0}, m + Point{0.13, 0},
                                    {{0, lighter(cap, 0.35)}, {1, darker(cap, 0.15)}}),
                       darker(cap, 0.4), 0.022);
  }
  return p;
}

// Together with the size below, this covers 0.85 under the mouth to 0.45 above it, and is wider
// than the glass: 0.85 against 0.52.
Point lipBottleGrabCentre() {
  return kLipBottleMouth + Point{0, -0.2};
}

Point lipBottleGrabSize() {
  return {0.85, 1.3};
}

Picture drawSqueezeTrack(const std::string& name) {
  const double r = kSqueezeRingDiameter / 2;
  Picture p{name, Svg(Bounds{-r, -r, r, r, false}, kPixels)};
  // A stroke 0.26 r wide centred on 0.84 r covers 0.71 r to 0.97 r, the same band as the ring in
  // drawSqueezeRing, so the ring exactly overlays its track. Change both together.
  p.svg.strokeRing(ellipse({0, 0}, r * 0.84, r * 0.84, 48), kWhite, r * 0.26, 0.55, "");
  return p;
}

Picture drawSqueezeRing(const std::string& name) {
  const double r = kSqueezeRingDiameter / 2;
  Picture p{name, Svg(Bounds{-r, -r, r, r, false}, kPixels)};
  Shape ring = shapeOf(ellipse({0, 0}, r * 0.97, r * 0.97, 64));
  Ring hole = ellipse({0, 0}, r * 0.71, r * 0.71, 64);
  // The second ring lies inside the first and cuts the hole, so the gradient fills only the band
  // between them.
  ring.rings.push_back(hole);
  p.svg.fillOutlined(
      ring, p.svg.linear({0, r}, {0, -r}, {{0, Colour{1, 0.85, 0.35}}, {1, Colour{1, 0.4, 0.65}}}),
      kWhite, r * 0.05);
  return p;
}

Picture drawSpark(const std::string& name) {
  // A little bolt of electric blue with a white core in a soft glow, so it reads on any skin.
  Picture p{name, Svg(Bounds{-0.5, -0.5, 0.5, 0.5, false}, 64)};
  p.svg.fill(shapeOf(ellipse({0, 0}, 0.4, 0.4, 24)), Colour{0.6, 0.88, 1.0}, 0.3);
  const std::vector<Point> bolt{{-0.12, 0.4}, {0.08, 0.06}, {-0.1, 0.0}, {0.12, -0.4}};
  // The blue stroke must come before the white one, which leaves 0.05 of blue showing on either
  // side of the core.
  p.svg.stroke(bolt, Colour{0.15, 0.5, 1.0}, 0.16);
  p.svg.stroke(bolt, kWhite, 0.06);
  return p;
}

Picture drawHairBit(const std::string& name) {
  Picture p{name, Svg(Bounds{-0.5, -0.5, 0.5, 0.5, false}, 64)};
  p.svg.stroke({{-0.35, -0.3}, {0, 0.05}, {0.3, 0.35}}, kStrayHair, 0.18);
  return p;
}

Picture drawFigureMark(const std::string& name, double diameter) {
  const double r = diameter / 2;
  // Lengths here are multiples of r, so the mark keeps its proportions at any diameter. For a
  // diameter of 200 the box is 224 wide, or 280 pixels, and the ring runs from 93 to 108 off the
  // centre.
  Picture p{name, Svg(Bounds{-r * 1.12, -r * 1.12, r * 1.12, r * 1.12, false}, 1.25)};
  const Colour gold{1, 0.8, 0.25}, pink{1, 0.36, 0.62};
  Shape ring = shapeOf(ellipse({0, 0}, r * 1.08, r * 1.08, 72));
  ring.rings.push_back(ellipse({0, 0}, r * 0.93, r * 0.93, 72));
  p.svg.fill(ring, p.svg.linear({0, r}, {0, -r}, {{0, gold}, {1, pink}}));
  // A tick badge at the lower right: this one is picked.
  const Point c{r * 0.72, -r * 0.72};
  // The badge's centre is about 1.02 r out, so it sits on the ring, and its edge with the outline
  // reaches 1.05 r, inside the box's 1.12 r.
  const Shape badge = shapeOf(ellipse(c, r * 0.3, r * 0.3, 40));
  p.svg.fillOutlined(badge, hex(Colour{0.24, 0.8, 0.42}), kWhite, r * 0.06);
  p.svg.stroke({c + Point{-0.14, 0.0} * r, c + Point{-0.04, -0.11} * r, c + Point{0.15, 0.12} * r},
               kWhite, r * 0.09);
  // These angles leave out the lower right, where the badge is.
  for (double a : {40.0, 140.0, 220.0}) {
    p.svg.fill(shapeOf(sparkle(direction(a) * (r * 1.0), r * 0.16)), kWhite);
  }
  return p;
}

Picture drawCleanFaceFrame(const std::string& name) {
  const double w = 1080, h = 1920;
  Picture p{name, Svg(Bounds{-w / 2, -h / 2, w / 2, h / 2, false}, 0.6)};
  Dice dice(41);
  const Colour colours[] = {{1, 0.85, 0.3}, {1, 0.45, 0.7}, {0.45, 0.85, 1}, {1, 1, 1}};
  for (int i = 0; i < 46; ++i) {
    // Along the edges, leaving her face free.
    const double t = dice.unit();
    // Edges go round in turn: top, bottom, left, right. The colour uses the same remainder, so an
    // edge has a single colour, while hearts come every third item and so still reach all four
    // edges.
    const int edge = i % 4;
    // Whichever edge is chosen, one more number is drawn, so the sequence for later items does not
    // depend on the branch. The bottom band starts 260 up, higher than the 40 left at the top.
    Point c = edge == 0   ? Point{-w / 2 + t * w, h / 2 - dice.between(40, 200)}
              : edge == 1 ? Point{-w / 2 + t * w, -h / 2 + dice.between(260, 420)}
              : edge == 2 ? Point{-w / 2 + dice.between(30, 150), -h / 2 + t * h}
                          : Point{w / 2 - dice.between(30, 150), -h / 2 + t * h};
    const double size = dice.between(22, 56);
    const Colour colour = colours[i % 4];
    if (i % 3 == 0) {
      p.svg.fill(shapeOf(heart(c, size * 1.4)), colour, 0.95);
    } else {
      p.svg.fill(shapeOf(sparkle(c, size)), colour, 0.95);
    }
  }
  return p;
}

}  // namespace makeover::content
