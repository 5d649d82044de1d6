#include "art/hair_art.hpp"

#include <cmath>
#include <iterator>
#include <numbers>

#include "art/portrait_geometry.hpp"

namespace makeover::content {

namespace {

constexpr double cx = kFaceCentreX;
constexpr double kLine = kPortraitLine;
constexpr auto at = fromFaceCentre;

Bounds hairBoundsHere() {
  return Bounds{cx - 3.85, -4.85, cx + 3.85, 5.45, false};
}

std::vector<Point> mirrored(std::vector<Point> rightHalf) {
  // Right half from the top down; the left half follows back up.
  std::vector<Point> out = rightHalf;
  for (auto it = rightHalf.rbegin(); it != rightHalf.rend(); ++it) {
    if (std::abs(it->x - cx) > 1e-9) out.push_back({2 * cx - it->x, it->y});
  }
  return out;
}

std::string hairPaint(const Pen& pen, Colour c, double top, double bottom) {
  return pen.linear({cx, top}, {cx, bottom},
                    {{0, lighter(c, 0.22)}, {0.55, c}, {1, darker(c, 0.12)}});
}

// Hair behind her head, a little in her shade: warmer as it darkens, so fair hair stays golden.
Colour inShade(Colour c) {
  return mix(darker(c, 0.1), Colour{0.55, 0.3, 0.2}, 0.12);
}

// Where light falls across the hair: an arc of an ellipse, from and to angles in degrees.
struct Shine {
  Point centre;
  double rx, ry, from, to;
};

// Soft strands of light across the hair.
void shine(const Pen& pen, Colour c, const Shine& s) {
  pen.stroke(arc(s.centre, s.rx, s.ry, s.from, s.to, 20), lighter(c, 0.45), 0.07, 0.55);
  pen.stroke(arc(s.centre, s.rx * 0.9, s.ry * 0.9, s.from + 8, s.to - 10, 16), lighter(c, 0.6),
             0.035, 0.5);
}

// Draws what `paint` draws only where it is not covered by her: outside her face, ears, neck
// and shoulders, so hair behind her head can share one picture with the hair in front.
template <typename Paint>
void behindHer(const Pen& pen, Paint paint) {
  const Bounds b = hairBoundsHere().grown(1);
  const Ring all{{b.minX, b.minY}, {b.maxX, b.minY}, {b.maxX, b.maxY}, {b.minX, b.maxY}};
  const Ring covers[] = {face::outline(), face::ear(Side::Right), face::ear(Side::Left),
                         face::neckAndShoulders()};
  for (const Ring& c : covers) pen.beginClipped(Shape{{all, c}});
  paint();
  for (std::size_t i = 0; i < std::size(covers); ++i) pen.endGroup();
}

// Strands of hair inside `hair`, flowing from between the `from` curves' ends to the `to`
// curves': lines of a little darker and lighter colour, so the hair reads as hair.
void strands(const Pen& pen, const Shape& hair, const Polyline& from, const Polyline& to, int count,
             Colour c) {
  const Polyline a = evenly(from, 24), b = evenly(to, 24);
  pen.beginClipped(hair);
  for (int i = 0; i < count; ++i) {
    const double t = (i + 0.5) / count;
    Polyline strand;
    for (std::size_t k = 0; k < a.size() && k < b.size(); ++k)
      strand.push_back(lerp(a[k], b[k], t));
    const bool light = i % 3 == 1;
    pen.stroke(strand, light ? lighter(c, 0.3) : darker(c, 0.2), light ? 0.03 : 0.022, 0.42);
  }
  pen.endGroup();
}

// The hair behind her head: a smooth mass mirrored from its right half (given from the top
// down), a little in her shade, lighter at `top` than at `bottom`.
Shape backMass(const Pen& pen, const Look& l, std::vector<Point> rightHalf, double top,
               double bottom) {
  Shape mass = shapeOf(closedSpline(mirrored(std::move(rightHalf)), 10));
  pen.fill(mass, hairPaint(pen, inShade(l.colour), top, bottom));
  return mass;
}

// Offsets from the face's centre line as points on her right (m = 1) or left (m = -1).
Polyline onSide(double m, const Polyline& offsets) {
  return mapped(offsets, [m](Point p) { return at(m * p.x, p.y); });
}

// Strands down both sides of `hair`: on the right between the `from` and `to` curves (given as
// offsets from the face's centre line), on the left their mirror images.
void bothSideStrands(const Pen& pen, const Shape& hair, const Polyline& from, const Polyline& to,
                     int count, Colour c) {
  for (double m : {-1.0, 1.0}) strands(pen, hair, onSide(m, from), onSide(m, to), count, c);
}

// The right one of two locks of hair down the sides of her face: its outline and the curves its
// strands flow between, as offsets from the face's centre line.
struct SideLock {
  Polyline outline, from, to;
  int strands;
};

// A lock of hair down each side of her face, outlined, with strands along it; the left one
// mirrors the right.
void sideLocks(const Pen& pen, const Look& l, const std::string& paint, Colour line,
               const SideLock& right) {
  for (double m : {-1.0, 1.0}) {
    const Shape lock = shapeOf(closedSpline(onSide(m, right.outline), 10));
    pen.fillOutlined(lock, paint, line, kLine);
    strands(pen, lock, onSide(m, right.from), onSide(m, right.to), right.strands, l.colour);
  }
}

// The top of the head: from one temple over the crown to the other, its lower edge the
// hairline above the forehead.
Ring cap(double crown, double hairline, double width) {
  return closedSpline(
      mirrored({at(0, crown), at(1.5 * width, crown - 0.22), at(2.55 * width, crown - 1.0),
                at(2.95, 2.1), at(2.88, 1.25), at(2.74, 1.55), at(2.4, 2.5),
                at(1.5, hairline + 0.05), at(0.6, hairline), at(0, hairline - 0.02)}),
      10);
}

// Strands over the top of the head, fanning from the crown to both temples.
void capStrands(const Pen& pen, const Shape& hair, double crown, Colour c, int count = 14) {
  strands(pen, hair, {at(0, crown), at(-1.6, crown - 0.3), at(-2.9, 2.0)},
          {at(0, crown), at(1.6, crown - 0.3), at(2.9, 2.0)}, count, c);
}

// A hair tie: a soft ring of gathered fabric.
void scrunchie(const Pen& pen, Point c, double rx, double ry, Colour colour) {
  const Colour line = darker(colour, 0.35);
  for (int i = 0; i < 7; ++i) {
    const Point d = direction(90 + 360.0 * i / 7);
    pen.fillOutlined(shapeOf(ellipse(c + Point{d.x * rx, d.y * ry}, rx * 0.55, ry * 0.6, 16)),
                     i % 2 ? colour : lighter(colour, 0.2), line, kLine * 0.8);
  }
  pen.fill(shapeOf(ellipse(c + Point{-rx * 0.3, ry * 0.4}, rx * 0.22, ry * 0.15, 12)), kWhite, 0.6);
}

// A small flower clip.
void flowerClip(const Pen& pen, Point c, double s, Colour colour) {
  const Colour line = darker(colour, 0.35);
  for (int i = 0; i < 5; ++i) {
    const Point d = direction(90 + 72.0 * i);
    pen.fillOutlined(shapeOf(ellipse(c + d * (0.17 * s), 0.13 * s, 0.13 * s, 16)), colour, line,
                     kLine * 0.8);
  }
  pen.fillOutlined(shapeOf(ellipse(c, 0.1 * s, 0.1 * s, 16)), Colour{1, 0.88, 0.4}, line,
                   kLine * 0.8);
}

void bow(const Pen& pen, Point c, double s, Colour colour) {
  const Colour line = darker(colour, 0.35);
  for (double m : {-1.0, 1.0}) {
    Ring loop = closedSpline({c, c + Point{m * 0.45, 0.3} * s, c + Point{m * 0.55, -0.05} * s,
                              c + Point{m * 0.4, -0.3} * s},
                             8);
    pen.fillOutlined(shapeOf(loop), colour, line, kLine);
  }
  pen.fillOutlined(shapeOf(ellipse(c, 0.13 * s, 0.15 * s, 20)), lighter(colour, 0.2), line, kLine);
}

void headband(const Pen& pen, const Look& l) {
  const Colour line = darker(l.colour, 0.4);
  // The bun on the crown, then the hair pulled back.
  const Shape bun = shapeOf(ellipse(at(0, 4.5), 0.8, 0.52, 40));
  pen.fillOutlined(bun, hairPaint(pen, l.colour, 5.1, 4.0), line, kLine);
  pen.stroke(arc(at(0, 4.5), 0.5, 0.3, 200, 340, 16), darker(l.colour, 0.2), 0.05, 0.7);
  const Shape hair = shapeOf(cap(4.3, 3.12, 0.96));
  pen.fillOutlined(hair, hairPaint(pen, l.colour, 4.5, 2.6), line, kLine);
  capStrands(pen, hair, 4.3, l.colour);
  shine(pen, l.colour, {at(-0.3, 2.9), 1.9, 1.25, 60, 120});
  // A soft band across the head, with a bow.
  const Polyline band =
      spline({at(-2.75, 2.45), at(-1.6, 3.45), at(0, 3.72), at(1.6, 3.45), at(2.75, 2.45)}, 10);
  const Shape strip = shapeOf(ribbon(band, [](double) { return 0.17; }));
  pen.fillOutlined(strip,
                   pen.linear(at(0, 3.9), at(0, 3.5), {{0, lighter(l.accent, 0.3)}, {1, l.accent}}),
                   darker(l.accent, 0.35), kLine);
  for (int i = 0; i < 7; ++i) {
    pen.fill(shapeOf(ellipse(pointAt(band, length(band) * (0.14 + 0.12 * i)), 0.045, 0.045, 12)),
             kWhite, 0.8);
  }
  bow(pen, at(1.55, 3.55), 1.0, l.accent);
}

void longWaves(const Pen& pen, const Look& l) {
  const Colour line = darker(l.colour, 0.4);
  const std::string paint = hairPaint(pen, l.colour, 4.9, -4.5);
  // Locks that fall in front of the shoulders.
  for (double m : {-1.0, 1.0}) {
    Ring lock = closedSpline(
        {at(m * 2.55, 2.0), at(m * 3.05, 0.6), at(m * 2.95, -1.0), at(m * 2.75, -2.4),
         at(m * 2.45, -3.6), at(m * 2.0, -4.7), at(m * 1.55, -4.35), at(m * 1.75, -3.4),
         at(m * 1.95, -2.6), at(m * 2.3, -1.9), at(m * 2.58, -1.0), at(m * 2.64, 0.4)},
        10);
    pen.fillOutlined(shapeOf(lock), paint, line, kLine);
    pen.stroke(
        spline({at(m * 2.7, 0.2), at(m * 2.55, -1.8), at(m * 2.15, -3.4), at(m * 1.85, -4.2)}, 10),
        darker(l.colour, 0.25), 0.05, 0.6);
  }
  const Shape top = shapeOf(cap(4.75, 3.02, 1.0));
  pen.fillOutlined(top, paint, line, kLine);
  capStrands(pen, top, 4.75, l.colour);
  // A side-swept fringe.
  const Ring fringe =
      closedSpline({at(-2.5, 2.85), at(-1.4, 3.55), at(0.5, 3.85), at(2.2, 3.35), at(2.6, 2.6),
                    at(1.6, 3.0), at(0.3, 2.95), at(-1.2, 2.72), at(-2.1, 2.58)},
                   10);
  // Only its lower edge is outlined: above, it is the same hair as the crown.
  pen.fill(shapeOf(fringe), paint);
  pen.stroke(
      spline({at(2.6, 2.6), at(1.6, 3.0), at(0.3, 2.95), at(-1.2, 2.72), at(-2.1, 2.58)}, 10), line,
      kLine);
  strands(pen, shapeOf(fringe), {at(-2.5, 2.85), at(-0.6, 3.5), at(2.2, 3.35)},
          {at(-2.1, 2.58), at(0.3, 2.95), at(2.6, 2.6)}, 8, l.colour);
  shine(pen, l.colour, {at(0.2, 2.7), 1.8, 1.5, 55, 125});
  // A star clip.
  const Shape clip = shapeOf(star(at(1.75, 3.15), 0.3, 0.14, 5, 100));
  pen.fillOutlined(clip, l.accent, darker(l.accent, 0.35), kLine);
  pen.fill(shapeOf(ellipse(at(1.7, 3.22), 0.06, 0.05, 10)), kWhite, 0.7);
}

// The long hair behind her shoulders.
void longWavesBack(const Pen& pen, const Look& l) {
  const Shape mass = backMass(pen, l,
                              {at(0, 4.6), at(2.4, 4.1), at(3.35, 2.4), at(3.5, 0.2),
                               at(3.45, -2.2), at(3.6, -3.6), at(3.3, -4.75), at(0, -4.75)},
                              4.9, -4.5);
  bothSideStrands(pen, mass, {{2.2, 3.6}, {3.05, 1.2}, {3.1, -3.8}},
                  {{2.7, 3.8}, {3.5, 1.2}, {3.55, -3.9}}, 6, inShade(l.colour));
}

// Two bunches tied low beside her cheeks, falling in soft waves over the shoulders.
void pigtailsBack(const Pen& pen, const Look& l) {
  backMass(pen, l,
           {at(0, 4.6), at(2.3, 4.1), at(3.2, 2.4), at(3.3, 0.2), at(2.9, -1.1), at(0, -1.1)}, 4.6,
           -1.1);
}

void pigtails(const Pen& pen, const Look& l) {
  const Colour line = darker(l.colour, 0.4);
  const std::string paint = hairPaint(pen, l.colour, 5.2, -3.4);
  for (double m : {-1.0, 1.0}) {
    const Polyline path =
        spline({at(m * 2.6, -0.95), at(m * 2.78, -1.9), at(m * 2.62, -2.8), at(m * 2.3, -3.7)}, 10);
    const Shape bunch = shapeOf(ribbon(path, [](double f) {
      return 0.08 + 0.42 * std::pow(std::sin(std::numbers::pi * (0.1 + 0.9 * f)), 0.7);
    }));
    pen.fillOutlined(bunch, paint, line, kLine);
    strands(pen, bunch, offsetLine(path, [](double) { return -0.4; }),
            offsetLine(path, [](double) { return 0.4; }), 8, l.colour);
    bow(pen, at(m * 2.6, -0.95), 0.75, l.accent);
  }
  const Shape top = shapeOf(cap(4.6, 2.95, 0.98));
  pen.fillOutlined(top, paint, line, kLine);
  capStrands(pen, top, 4.6, l.colour);
  // Rounded bangs above the brows: a row of soft locks.
  std::vector<Point> edge;
  for (int i = 0; i <= 8; ++i) {
    const double x = 2.15 - 4.3 * i / 8.0;
    edge.push_back(at(x, (i % 2 == 0 ? 2.72 : 2.58) + 0.12 * std::pow(x / 2.15, 2)));
  }
  Ring b = spline({at(-2.35, 3.15), at(-1.2, 3.8), at(1.2, 3.8), at(2.2, 3.15)}, 8);
  const Polyline scallops = spline(edge, 6);
  b.insert(b.end(), scallops.begin(), scallops.end());
  pen.fill(shapeOf(b), paint);
  pen.stroke(scallops, line, kLine);
  for (int i = 1; i < 8; i += 2) {
    const Point p = edge[static_cast<std::size_t>(i)];
    pen.stroke({p + Point{0, 0.04}, p + Point{0.05, 0.45}}, darker(l.colour, 0.2), 0.035, 0.5);
  }
  shine(pen, l.colour, {at(0, 2.9), 1.7, 1.3, 55, 125});
}

void curlyPuff(const Pen& pen, const Look& l) {
  const Colour line = darker(l.colour, 0.45);
  // Curls: every outline first, then every fill, so only the outer edge shows a line.
  std::vector<Ring> curls;
  for (int i = 0; i <= 14; ++i) {
    const double a = 185 + 170.0 * i / 14;  // round the top of the head
    const Point d = direction(a - 180);
    curls.push_back(ellipse(at(d.x * 2.55, 2.45 + d.y * 2.35), 0.62, 0.58, 28));
  }
  for (double m : {-1.0, 1.0}) {
    for (int i = 0; i < 4; ++i)
      curls.push_back(ellipse(at(m * (2.8 + 0.05 * i), 1.9 - 0.75 * i), 0.42, 0.42, 24));
  }
  const Ring crown = cap(4.7, 3.1, 1.0);
  for (const Ring& c : curls) pen.outline(shapeOf(c), line, kLine * 2);
  pen.outline(shapeOf(crown), line, kLine * 2);
  const std::string paint = hairPaint(pen, l.colour, 5.3, 0.5);
  for (const Ring& c : curls) pen.fill(shapeOf(c), paint);
  pen.fill(shapeOf(crown), paint);
  for (const Ring& c : curls) {
    const Point m = boundsOf(c).centre();
    pen.stroke(arc(m, 0.3, 0.28, 100, 220, 10), lighter(l.colour, 0.3), 0.04, 0.6);
  }
  // A scarf band.
  const Polyline band =
      spline({at(-2.7, 2.6), at(-1.5, 3.35), at(0, 3.55), at(1.5, 3.35), at(2.7, 2.6)}, 10);
  pen.fillOutlined(shapeOf(ribbon(band, [](double) { return 0.2; })), l.accent,
                   darker(l.accent, 0.35), kLine);
  for (int i = 0; i < 6; ++i) {
    pen.fill(shapeOf(star(pointAt(band, length(band) * (0.16 + 0.135 * i)), 0.08, 0.035, 5)),
             kWhite, 0.85);
  }
}

// A chin-length bob with straight-cut bangs; the sides fall over the ears and curl under.
void bobBack(const Pen& pen, const Look& l) {
  backMass(pen, l,
           {at(0, 4.7), at(2.2, 4.3), at(3.25, 2.9), at(3.5, 0.9), at(3.4, -1.0), at(3.05, -2.25),
            at(2.4, -2.5), at(0, -2.3)},
           4.7, -2.5);
}

void bob(const Pen& pen, const Look& l) {
  const Colour line = darker(l.colour, 0.4);
  const std::string paint = hairPaint(pen, l.colour, 4.8, -2.4);
  sideLocks(pen, l, paint, line,
            {{{2.5, 2.7},
              {3.3, 2.35},
              {3.5, 0.8},
              {3.4, -1.0},
              {3.05, -2.25},
              {2.55, -2.5},
              {2.25, -2.2},
              {2.6, -1.8},
              {2.76, -0.7},
              {2.82, 0.6},
              {2.78, 1.8}},
             {{2.7, 2.6}, {2.85, 0.4}, {2.45, -2.2}},
             {{3.35, 2.3}, {3.5, 0.4}, {3.0, -2.3}},
             7});
  const Shape top = shapeOf(cap(4.7, 2.7, 1.0));
  pen.fillOutlined(top, paint, line, kLine);
  capStrands(pen, top, 4.7, l.colour);
  // Straight-cut bangs over the forehead, clear of the brows.
  const Ring bangs =
      closedSpline({at(-2.55, 2.75), at(-1.6, 3.7), at(0, 4.0), at(1.6, 3.7), at(2.55, 2.75),
                    at(2.3, 2.52), at(1.2, 2.45), at(0, 2.42), at(-1.2, 2.45), at(-2.3, 2.52)},
                   10);
  pen.fill(shapeOf(bangs), paint);
  pen.stroke(spline({at(2.55, 2.75), at(2.3, 2.52), at(1.2, 2.45), at(0, 2.42), at(-1.2, 2.45),
                     at(-2.3, 2.52), at(-2.55, 2.75)},
                    10),
             line, kLine);
  strands(pen, shapeOf(bangs), {at(-2.3, 3.3), at(-2.4, 2.5)}, {at(2.3, 3.3), at(2.4, 2.5)}, 16,
          l.colour);
  shine(pen, l.colour, {at(0, 2.6), 1.9, 1.3, 60, 120});
  pen.fill(shapeOf(ellipse(at(-2.0, 3.25), 0.22, 0.1, 16)), l.accent, 0.95);
  pen.fill(shapeOf(ellipse(at(-1.6, 3.42), 0.22, 0.1, 16)), lighter(l.accent, 0.3), 0.95);
}

// A high ponytail: the hair swept up to a tie on the crown, the tail arching over to one
// side and falling beside her head.
void highPonytail(const Pen& pen, const Look& l) {
  const Colour line = darker(l.colour, 0.4);
  const std::string paint = hairPaint(pen, l.colour, 5.3, -1.0);
  const Shape top = shapeOf(cap(4.5, 3.1, 0.98));
  pen.fillOutlined(top, paint, line, kLine);
  strands(pen, top, {at(0.5, 4.55), at(-1.2, 4.2), at(-2.9, 2.0)},
          {at(0.5, 4.55), at(1.8, 4.0), at(2.9, 2.0)}, 14, l.colour);
  // The tail loops up from the tie, then falls beside her head and over her shoulder.
  const Polyline path = spline({at(0.9, 4.7), at(2.0, 5.15), at(2.95, 4.5), at(3.3, 2.6),
                                at(3.25, 0.9), at(2.95, -1.0), at(2.5, -2.7), at(2.1, -4.2)},
                               10);
  const Shape tail = shapeOf(ribbon(path, [](double f) {
    return 0.05 + 0.46 * std::pow(std::sin(std::numbers::pi * (0.12 + 0.88 * f)), 0.6);
  }));
  pen.fillOutlined(tail, paint, line, kLine);
  strands(pen, tail, offsetLine(path, [](double) { return -0.35; }),
          offsetLine(path, [](double) { return 0.35; }), 9, l.colour);
  shine(pen, l.colour, {at(-0.2, 2.9), 1.9, 1.3, 65, 120});
  scrunchie(pen, at(0.75, 4.6), 0.3, 0.22, l.accent);
}

// Two round puffs of curls high on the head.
void puffs(const Pen& pen, const Look& l) {
  const Colour line = darker(l.colour, 0.45);
  const std::string paint = hairPaint(pen, l.colour, 5.4, 2.6);
  for (double m : {-1.0, 1.0}) {
    const Point c = at(m * 2.05, 3.95);
    std::vector<Point> bumps;
    for (int i = 0; i < 14; ++i) {
      const Point d = direction(360.0 * i / 14);
      bumps.push_back(c + d * (i % 2 ? 0.9 : 1.0));
    }
    const Shape puff = shapeOf(closedSpline(bumps, 6));
    pen.fillOutlined(puff, paint, line, kLine * 1.5);
    // Little curls all over.
    pen.beginClipped(puff);
    for (int i = 0; i < 26; ++i) {
      const double a = i * 137.5, r = 0.88 * std::sqrt((i + 0.5) / 26);
      const Point p = c + direction(a) * r;
      pen.stroke(arc(p, 0.13, 0.12, a, a + 220, 10),
                 i % 3 ? darker(l.colour, 0.25) : lighter(l.colour, 0.3), 0.03, 0.6);
    }
    pen.endGroup();
  }
  const Ring crown = cap(4.4, 3.05, 1.0);
  pen.fillOutlined(shapeOf(crown), paint, line, kLine);
  // A centre parting and curls along the hairline.
  pen.stroke(spline({at(0, 4.35), at(0.02, 3.6), at(0, 3.06)}, 6), darker(l.colour, 0.35), 0.04,
             0.8);
  for (int i = 0; i < 12; ++i) {
    const double x = -2.3 + 4.6 * i / 11;
    const double y = 3.05 + 0.22 * std::pow(std::abs(x) / 2.3, 2) * 3;
    pen.stroke(arc(at(x, y), 0.14, 0.12, 180, 360, 8), lighter(l.colour, 0.25), 0.03, 0.6);
  }
  // A tie where each puff is gathered.
  for (double m : {-1.0, 1.0}) scrunchie(pen, at(m * 1.45, 3.5), 0.26, 0.2, l.accent);
}

// A braid from behind the ear over the shoulder: plaited segments, a tie and a tuft.
void braid(const Pen& pen, const Look& l, double m) {
  const Colour line = darker(l.colour, 0.4);
  const Polyline path = spline({at(m * 3.0, 0.45), at(m * 2.88, -0.9), at(m * 2.5, -2.3),
                                at(m * 2.1, -3.5), at(m * 1.95, -4.2)},
                               10);
  const double total = length(path);
  const int segments = 9;
  for (int i = 0; i < segments; ++i) {
    const double d = total * (i + 0.5) / segments;
    const Point c = pointAt(path, d);
    const double w = 0.4 - 0.018 * i;
    Ring e = ellipse({0, 0}, w, total / segments * 0.75, 24);
    // Across the braid, leaning one way and the other in turn.
    const Point n = normalAt(path, d);
    const double tilt = std::atan2(n.y, n.x) * 180 / std::numbers::pi + (i % 2 ? 28 : -28);
    for (Point& p : e) p = c + rotated(p, tilt);
    pen.fillOutlined(shapeOf(e), hairPaint(pen, l.colour, c.y + 0.4, c.y - 0.4), line, kLine);
    pen.stroke({c + rotated(Point{-w * 0.5, 0}, tilt), c + rotated(Point{w * 0.5, 0}, tilt)},
               lighter(l.colour, 0.35), 0.03, 0.55);
  }
  const Point end = path.back();
  const Ring tuft = closedSpline({end, end + Point{m * 0.25, -0.2}, end + Point{m * 0.1, -0.65},
                                  end + Point{-m * 0.15, -0.6}, end + Point{-m * 0.25, -0.2}},
                                 8);
  pen.fillOutlined(shapeOf(tuft), l.colour, line, kLine);
  scrunchie(pen, end + Point{0, 0.02}, 0.22, 0.14, l.accent);
}

void braidsBack(const Pen& pen, const Look& l) {
  backMass(pen, l,
           {at(0, 4.6), at(2.3, 4.15), at(3.25, 2.5), at(3.35, 0.8), at(3.1, -0.2), at(0, -0.2)},
           4.6, 0);
}

void braids(const Pen& pen, const Look& l) {
  const Colour line = darker(l.colour, 0.4);
  const Shape top = shapeOf(cap(4.6, 3.05, 1.0));
  pen.fillOutlined(top, hairPaint(pen, l.colour, 4.8, 1.0), line, kLine);
  capStrands(pen, top, 4.6, l.colour, 16);
  pen.stroke(spline({at(0, 4.58), at(0.02, 3.8), at(0, 3.04)}, 6), darker(l.colour, 0.35), 0.04,
             0.8);
  shine(pen, l.colour, {at(0, 2.8), 1.8, 1.4, 60, 120});
  for (double m : {-1.0, 1.0}) braid(pen, l, m);
  flowerClip(pen, at(1.9, 3.55), 1.1, l.accent);
}

// A round bun on top of the head, wrapped in strands, with soft wisps by the ears.
void topBun(const Pen& pen, const Look& l) {
  const Colour line = darker(l.colour, 0.4);
  const std::string paint = hairPaint(pen, l.colour, 5.3, 2.6);
  const Shape bun = shapeOf(ellipse(at(0, 4.62), 1.0, 0.72, 48));
  pen.fillOutlined(bun, paint, line, kLine);
  pen.beginClipped(bun);
  for (int i = 0; i < 6; ++i) {
    const double r = 0.25 + 0.14 * i;
    pen.stroke(arc(at(0.05 * i, 4.6 - 0.03 * i), r * 1.35, r, 150 + 20 * i, 390 + 10 * i, 18),
               i % 2 ? lighter(l.colour, 0.3) : darker(l.colour, 0.25), 0.035, 0.6);
  }
  pen.endGroup();
  const Shape top = shapeOf(cap(4.35, 3.1, 0.96));
  pen.fillOutlined(top, paint, line, kLine);
  strands(pen, top, {at(0, 4.2), at(-1.6, 4.0), at(-2.9, 2.0)},
          {at(0, 4.2), at(1.6, 4.0), at(2.9, 2.0)}, 16, l.colour);
  shine(pen, l.colour, {at(0, 2.9), 1.8, 1.2, 60, 120});
  for (double m : {-1.0, 1.0}) {
    pen.stroke(
        spline({at(m * 2.85, 1.9), at(m * 3.05, 1.2), at(m * 2.9, 0.6), at(m * 3.05, 0.1)}, 8),
        l.colour, 0.07);
    pen.stroke(
        spline({at(m * 2.85, 1.9), at(m * 3.05, 1.2), at(m * 2.9, 0.6), at(m * 3.05, 0.1)}, 8),
        lighter(l.colour, 0.3), 0.025, 0.6);
  }
  flowerClip(pen, at(0.95, 4.25), 1.2, l.accent);
}

// Long straight hair with a centre parting, falling behind her and in front of her shoulders.
void longStraightBack(const Pen& pen, const Look& l) {
  const Shape mass = backMass(pen, l,
                              {at(0, 4.6), at(2.3, 4.2), at(3.3, 2.6), at(3.45, 0.3), at(3.5, -2.5),
                               at(3.55, -4.75), at(0, -4.75)},
                              4.6, -4.7);
  bothSideStrands(pen, mass, {{2.8, 3.0}, {3.1, 0.0}, {3.1, -4.7}},
                  {{3.3, 3.0}, {3.5, 0.0}, {3.55, -4.7}}, 5, inShade(l.colour));
}

void longStraight(const Pen& pen, const Look& l) {
  const Colour line = darker(l.colour, 0.4);
  const std::string paint = hairPaint(pen, l.colour, 4.9, -4.7);
  sideLocks(pen, l, paint, line,
            {{{2.7, 2.6},
              {3.3, 2.3},
              {3.45, 0.2},
              {3.4, -2.4},
              {3.2, -4.7},
              {2.3, -4.7},
              {2.4, -3.4},
              {2.55, -2.0},
              {2.72, -1.0},
              {2.82, 0.2},
              {2.8, 1.8}},
             {{2.8, 2.4}, {2.8, 0.0}, {2.35, -4.7}},
             {{3.3, 2.3}, {3.45, 0.0}, {3.2, -4.7}},
             8});
  const Shape top = shapeOf(cap(4.75, 3.0, 1.0));
  pen.fillOutlined(top, paint, line, kLine);
  capStrands(pen, top, 4.75, l.colour, 16);
  pen.stroke(spline({at(0.3, 4.72), at(0.32, 3.9), at(0.28, 3.0)}, 6), darker(l.colour, 0.35), 0.04,
             0.8);
  shine(pen, l.colour, {at(0, 2.8), 1.9, 1.4, 60, 120});
  // A slim band of little gems.
  for (int i = 0; i < 5; ++i) {
    pen.fillOutlined(shapeOf(ellipse(at(-2.1 + 0.25 * i, 3.25 + 0.17 * i), 0.08, 0.08, 12)),
                     l.accent, darker(l.accent, 0.35), kLine * 0.6);
  }
}

}  // namespace

const StyleTable<HairStyle>& hairstyles() {
  static const StyleTable<HairStyle> table("hairstyle",
                                           {{"headband", {headband}},
                                            {"longWaves", {longWaves, longWavesBack}},
                                            {"pigtails", {pigtails, pigtailsBack}},
                                            {"curlyPuff", {curlyPuff}},
                                            {"bob", {bob, bobBack}},
                                            {"highPonytail", {highPonytail}},
                                            {"puffs", {puffs}},
                                            {"braids", {braids, braidsBack}},
                                            {"topBun", {topBun}},
                                            {"longStraight", {longStraight, longStraightBack}}});
  return table;
}

Bounds hairBounds() {
  return hairBoundsHere();
}

void paintHair(const Pen& pen, const Look& look, const std::string& where) {
  const HairStyle& style = hairstyles().find(look.style, where + "style: ");
  if (style.back) behindHer(pen, [&] { style.back(pen, look); });
  style.front(pen, look);
}

Picture drawHair(const std::string& name, const Look& look, const std::string& where) {
  Picture picture{name, Svg(hairBounds(), 170)};
  paintHair(Pen(picture.svg), look, where);
  return picture;
}

}  // namespace makeover::content
