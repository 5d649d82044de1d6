#include "art/hair_art.hpp"

#include <cmath>
#include <iterator>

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

// Soft strands of light across the hair.
void shine(const Pen& pen, Colour c, Point centre, double rx, double ry, double from, double to) {
  pen.stroke(arc(centre, rx, ry, from, to, 20), lighter(c, 0.45), 0.07, 0.55);
  pen.stroke(arc(centre, rx * 0.9, ry * 0.9, from + 8, to - 10, 16), lighter(c, 0.6), 0.035, 0.5);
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
    pen.stroke(strand, light ? lighter(c, 0.3) : darker(c, 0.25), light ? 0.03 : 0.024,
               light ? 0.45 : 0.5);
  }
  pen.endGroup();
}

// The top of the head: from one temple over the crown to the other, its lower edge the
// hairline above the forehead.
Ring cap(double crown, double hairline, double width) {
  return closedSpline(
      mirrored({at(0, crown), at(1.5 * width, crown - 0.22), at(2.55 * width, crown - 1.0),
                at(2.95, 2.1), at(2.85, 1.2), at(2.62, 1.5), at(2.35, 2.5),
                at(1.5, hairline + 0.05), at(0.6, hairline), at(0, hairline - 0.02)}),
      10);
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
  shine(pen, l.colour, at(-0.3, 2.9), 1.9, 1.25, 60, 120);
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
  pen.fillOutlined(shapeOf(cap(4.75, 3.02, 1.0)), paint, line, kLine);
  // A side-swept fringe.
  const Ring fringe =
      closedSpline({at(-2.5, 2.85), at(-1.4, 3.55), at(0.5, 3.85), at(2.2, 3.35), at(2.6, 2.6),
                    at(1.6, 3.0), at(0.3, 2.95), at(-1.2, 2.72), at(-2.1, 2.58)},
                   10);
  pen.fillOutlined(shapeOf(fringe), paint, line, kLine);
  pen.stroke(spline({at(-1.9, 2.78), at(-0.6, 3.12), at(1.0, 3.3), at(2.1, 3.0)}, 10),
             darker(l.colour, 0.25), 0.04, 0.6);
  shine(pen, l.colour, at(0.2, 2.7), 1.8, 1.5, 55, 125);
  // A star clip.
  const Shape clip = shapeOf(star(at(1.75, 3.15), 0.3, 0.14, 5, 100));
  pen.fillOutlined(clip, l.accent, darker(l.accent, 0.35), kLine);
  pen.fill(shapeOf(ellipse(at(1.7, 3.22), 0.06, 0.05, 10)), kWhite, 0.7);
}

// The long hair behind her shoulders.
void longWavesBack(const Pen& pen, const Look& l) {
  const Ring mass =
      closedSpline(mirrored({at(0, 4.6), at(2.4, 4.1), at(3.35, 2.4), at(3.5, 0.2), at(3.45, -2.2),
                             at(3.6, -3.6), at(3.3, -4.75), at(0, -4.75)}),
                   10);
  pen.fill(shapeOf(mass), hairPaint(pen, darker(l.colour, 0.12), 4.9, -4.5));
  for (double m : {-1.0, 1.0}) {
    strands(pen, shapeOf(mass), {at(m * 2.2, 3.6), at(m * 3.05, 1.2), at(m * 3.1, -3.8)},
            {at(m * 2.7, 3.8), at(m * 3.5, 1.2), at(m * 3.55, -3.9)}, 6, darker(l.colour, 0.12));
  }
}

void pigtails(const Pen& pen, const Look& l) {
  const Colour line = darker(l.colour, 0.4);
  const std::string paint = hairPaint(pen, l.colour, 5.2, 1.5);
  for (double m : {-1.0, 1.0}) {
    Ring tail =
        closedSpline({at(m * 2.2, 3.7), at(m * 2.9, 4.4), at(m * 3.55, 3.9), at(m * 3.7, 2.6),
                      at(m * 3.45, 1.3), at(m * 3.05, 2.3), at(m * 2.75, 3.3)},
                     10);
    pen.fillOutlined(shapeOf(tail), paint, line, kLine);
    pen.stroke(spline({at(m * 2.8, 4.05), at(m * 3.3, 3.4), at(m * 3.35, 2.3)}, 8),
               darker(l.colour, 0.22), 0.05, 0.6);
  }
  pen.fillOutlined(shapeOf(cap(4.6, 2.95, 0.98)), paint, line, kLine);
  // Rounded bangs above the brows: a row of soft locks.
  std::vector<Point> edge;
  for (int i = 0; i <= 8; ++i) {
    const double x = 2.15 - 4.3 * i / 8.0;
    edge.push_back(at(x, (i % 2 == 0 ? 2.72 : 2.58) + 0.12 * std::pow(x / 2.15, 2)));
  }
  Ring b = spline({at(-2.35, 3.15), at(-1.2, 3.8), at(1.2, 3.8), at(2.2, 3.15)}, 8);
  const Polyline scallops = spline(edge, 6);
  b.insert(b.end(), scallops.begin(), scallops.end());
  pen.fillOutlined(shapeOf(b), paint, line, kLine);
  for (int i = 1; i < 8; i += 2) {
    const Point p = edge[static_cast<std::size_t>(i)];
    pen.stroke({p + Point{0, 0.04}, p + Point{0.05, 0.45}}, darker(l.colour, 0.2), 0.035, 0.5);
  }
  shine(pen, l.colour, at(0, 2.9), 1.7, 1.3, 55, 125);
  for (double m : {-1.0, 1.0}) bow(pen, at(m * 2.45, 3.95), 0.9, l.accent);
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

}  // namespace

const StyleTable<HairStyle>& hairstyles() {
  static const StyleTable<HairStyle> table("hairstyle", {{"headband", {headband}},
                                                         {"longWaves", {longWaves, longWavesBack}},
                                                         {"pigtails", {pigtails}},
                                                         {"curlyPuff", {curlyPuff}}});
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
