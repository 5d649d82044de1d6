#include "art/background_art.hpp"

#include <cmath>

#include "art/pen.hpp"

namespace makeover::content {

namespace {

// A little wider than a 9:16 screen, so a slightly wider window still sees no edge.
constexpr double kHalfWidth = kBackgroundHalfWidth;
constexpr double kHalfHeight = kBackgroundHalfHeight;

// Square-cornered, so that every pixel of a background is opaque and the renderer can leave out
// whatever one hides.
Shape whole() {
  return shapeOf(Ring{{kHalfWidth, kHalfHeight},
                      {-kHalfWidth, kHalfHeight},
                      {-kHalfWidth, -kHalfHeight},
                      {kHalfWidth, -kHalfHeight}});
}

void cloud(const Pen& pen, Point c, double s, double opacity) {
  const Point parts[] = {{-0.5, 0}, {0, 0.25}, {0.5, 0.05}, {0.2, -0.1}, {-0.2, -0.1}};
  const double radii[] = {0.32, 0.42, 0.3, 0.3, 0.3};
  for (int i = 0; i < 5; ++i)
    pen.fill(shapeOf(ellipse(c + parts[i] * s, radii[i] * s, radii[i] * s * 0.9, 28)), kWhite,
             opacity);
}

// Paper confetti strewn over the picture, each piece a step on from the last (folded back into
// the picture) and turned a little further, in the five colours by turns.
struct Confetti {
  int pieces = 0;
  Point step;         // from one piece to the next
  double height = 0;  // of the band they lie in, from the bottom edge up
  double length = 0;  // of a piece
  double turn = 0;    // degrees from one piece to the next
};

void strew(const Pen& pen, const Confetti& c, const Colour (&colours)[5]) {
  for (int i = 0; i < c.pieces; ++i) {
    const double x = -2.9 + std::fmod(i * c.step.x, 5.8);
    const double y = -4.8 + std::fmod(i * c.step.y, c.height);
    Ring piece = roundedRect({0, 0}, c.length, 0.08, 0.03, 2);
    for (Point& p : piece) p = Point{x, y} + rotated(p, i * c.turn);
    pen.fill(shapeOf(piece), colours[i % 5], 0.9);
  }
}

void vanity(const Pen& pen, const Look& l) {
  pen.fill(whole(),
           pen.linear(
               {0, 5}, {0, -5},
               {{0, lighter(l.colour, 0.5)}, {0.6, l.colour}, {1, mix(l.colour, l.accent, 0.4)}}));
  // Soft lights out of focus.
  const Point bokeh[] = {{-2.3, 3.6}, {2.1, 4.2},  {-1.9, -1.8}, {2.4, -0.6},
                         {0.4, 4.6},  {-2.6, 0.9}, {2.5, 2.1}};
  for (int i = 0; i < 7; ++i) {
    pen.fill(shapeOf(ellipse(bokeh[i], 0.55 + 0.1 * (i % 3), 0.55 + 0.1 * (i % 3), 32)),
             i % 2 ? kWhite : l.accent, 0.3);
  }
  // The mirror's frame of bulbs behind her head.
  const Polyline frame = arc({-0.12, 0.6}, 3.3, 4.3, 10, 170, 60);
  pen.stroke(frame, mix(l.accent, kWhite, 0.3), 0.22);
  pen.stroke(frame, lighter(l.accent, 0.6), 0.08, 0.8);
  for (int i = 0; i < 11; ++i) {
    const Point p = pointAt(frame, length(frame) * (0.02 + 0.096 * i));
    pen.fill(shapeOf(ellipse(p, 0.3, 0.3, 24)), Colour{1, 0.96, 0.75}, 0.35);
    pen.fillOutlined(shapeOf(ellipse(p, 0.16, 0.16, 24)), Colour{1, 0.95, 0.7},
                     Colour{0.95, 0.75, 0.4}, 0.03);
  }
  // A garland of little hearts across the top.
  const Polyline garland = spline({{-3, 4.7}, {-1.5, 4.25}, {0, 4.5}, {1.5, 4.2}, {3, 4.7}}, 12);
  pen.stroke(garland, darker(l.accent, 0.2), 0.03, 0.7);
  for (int i = 0; i < 9; ++i) {
    const Point p = pointAt(garland, length(garland) * (0.06 + 0.11 * i));
    pen.fill(shapeOf(heart(p + Point{0, -0.14}, 0.26)), i % 2 ? Colour{1, 0.5, 0.7} : kWhite, 0.95);
  }
}

void stage(const Pen& pen, const Look& l) {
  pen.fill(whole(), pen.linear({0, 5}, {0, -5},
                               {{0, Colour{0.45, 0.3, 0.75}}, {0.45, l.accent}, {1, l.colour}}));
  // A low sun and the spotlights' beams.
  pen.fill(shapeOf(ellipse({0, -2.2}, 2.6, 2.6, 64)), Colour{1, 0.85, 0.5}, 0.45);
  for (double m : {-1.0, 1.0}) {
    pen.fill(shapeOf(Ring{{m * 2.9, 5.2}, {m * 2.3, 5.2}, {m * -1.2, -5}, {m * 0.6, -5}}), kWhite,
             0.16);
    pen.fillOutlined(shapeOf(ellipse({m * 2.55, 4.75}, 0.45, 0.32, 24)), Colour{0.25, 0.2, 0.35},
                     Colour{0.15, 0.1, 0.2}, 0.03);
    pen.fill(shapeOf(ellipse({m * 2.55, 4.62}, 0.3, 0.16, 24)), Colour{1, 0.97, 0.8});
  }
  // Confetti and stars.
  const Colour bright[] = {
      {1, 0.85, 0.3}, {0.3, 0.85, 0.8}, {1, 1, 1}, {1, 0.45, 0.7}, {0.65, 0.5, 1}};
  strew(pen, {46, {1.37, 2.73}, 9.8, 0.16, 37}, bright);
  for (int i = 0; i < 9; ++i) {
    pen.fill(shapeOf(star({-2.6 + 0.65 * i, 3.3 + 0.6 * std::sin(i * 1.9)}, 0.15, 0.065, 5)),
             kWhite, 0.9);
  }
}

void sky(const Pen& pen, const Look& l) {
  pen.fill(whole(), pen.linear({0, 5}, {0, -5},
                               {{0, l.colour}, {0.7, lighter(l.accent, 0.3)}, {1, l.accent}}));
  cloud(pen, {-1.8, 3.9}, 1.4, 0.9);
  cloud(pen, {2.0, 2.4}, 1.1, 0.8);
  cloud(pen, {-2.2, -2.9}, 1.2, 0.75);
  cloud(pen, {2.2, -4.1}, 1.5, 0.85);
  for (int i = 0; i < 14; ++i) {
    const Point p{-2.7 + std::fmod(i * 2.07, 5.4), -4.6 + std::fmod(i * 3.31, 9.4)};
    if (i % 3 == 0) {
      pen.fill(shapeOf(heart(p, 0.3)), Colour{1, 0.55, 0.75}, 0.6);
    } else {
      pen.fill(shapeOf(sparkle(p, 0.16, 0)), kWhite, 0.9);
    }
  }
}

// A sunset: the sky from violet to gold, a low sun, soft clouds, hearts and sparkles.
void sunset(const Pen& pen, const Look& l) {
  pen.fill(whole(), pen.linear({0, 5}, {0, -5},
                               {{0, mix(l.accent, Colour{0.45, 0.3, 0.8}, 0.5)},
                                {0.5, l.accent},
                                {1, lighter(l.colour, 0.2)}}));
  pen.fill(shapeOf(ellipse({0, -1.4}, 3.2, 3.2, 72)), Colour{1, 0.9, 0.55}, 0.35);
  pen.fill(shapeOf(ellipse({0, -1.4}, 2.2, 2.2, 72)), Colour{1, 0.86, 0.45}, 0.6);
  cloud(pen, {-2.1, 3.6}, 1.2, 0.55);
  cloud(pen, {2.2, 2.2}, 1.0, 0.5);
  cloud(pen, {-2.3, -3.4}, 1.3, 0.45);
  for (int i = 0; i < 16; ++i) {
    const Point p{-2.7 + std::fmod(i * 2.13, 5.4), -4.6 + std::fmod(i * 3.57, 9.4)};
    if (i % 4 == 0) {
      pen.fill(shapeOf(heart(p, 0.34)), Colour{1, 0.45, 0.65}, 0.8);
    } else {
      pen.fill(shapeOf(sparkle(p, 0.14, 0)), Colour{1, 0.97, 0.8}, 0.95);
    }
  }
}

// A party: balloons on strings, a garland of flags across the top, confetti everywhere.
void party(const Pen& pen, const Look& l) {
  pen.fill(whole(), pen.linear({0, 5}, {0, -5},
                               {{0, lighter(l.colour, 0.35)}, {0.6, l.colour}, {1, l.accent}}));
  const Colour bright[] = {
      {1, 0.45, 0.65}, {1, 0.8, 0.3}, {0.3, 0.8, 0.85}, {0.65, 0.5, 1}, {0.45, 0.85, 0.5}};
  const Point balloons[] = {{-2.35, 2.6}, {2.4, 3.2}, {-2.55, -1.2}, {2.55, -0.2}, {2.2, -3.6}};
  for (int i = 0; i < 5; ++i) {
    const Point b = balloons[i];
    pen.stroke(spline({b + Point{0, -0.55}, b + Point{0.12, -1.1}, b + Point{-0.05, -1.7}}, 8),
               kWhite, 0.03, 0.8);
    pen.fillOutlined(shapeOf(ellipse(b, 0.42, 0.55, 32)), bright[i], darker(bright[i], 0.3), 0.03);
    pen.fill(shapeOf(ellipse(b + Point{-0.14, 0.2}, 0.1, 0.16, 16)), kWhite, 0.6);
  }
  const Polyline garland = spline({{-3, 4.55}, {-1.5, 4.0}, {0, 4.3}, {1.5, 4.0}, {3, 4.55}}, 12);
  pen.stroke(garland, kWhite, 0.035, 0.9);
  for (int i = 0; i < 10; ++i) {
    const Point p = pointAt(garland, length(garland) * (0.05 + 0.1 * i));
    pen.fill(shapeOf(Ring{p + Point{-0.2, 0}, p + Point{0.2, 0}, p + Point{0, -0.42}}),
             bright[i % 5]);
  }
  strew(pen, {40, {1.71, 2.39}, 8.8, 0.15, 41}, bright);
}

// A room papered with little flowers, and a round mirror behind her.
void flowers(const Pen& pen, const Look& l) {
  pen.fill(whole(), pen.linear({0, 5}, {0, -5},
                               {{0, lighter(l.colour, 0.4)}, {1, mix(l.colour, l.accent, 0.35)}}));
  for (int row = 0; row < 9; ++row) {
    for (int col = 0; col < 5; ++col) {
      const Point c{-2.6 + 1.3 * col + (row % 2) * 0.65, 4.6 - 1.2 * row};
      for (int k = 0; k < 5; ++k) {
        pen.fill(shapeOf(ellipse(c + direction(90 + 72.0 * k) * 0.11, 0.09, 0.09, 12)), kWhite,
                 0.55);
      }
      pen.fill(shapeOf(ellipse(c, 0.06, 0.06, 10)), l.accent, 0.7);
    }
  }
  const Shape mirror = shapeOf(ellipse({-0.12, 0.9}, 3.4, 4.0, 72));
  pen.fill(mirror,
           pen.radial({-0.6, 2.2}, 4.2, {{0, kWhite, 0.7}, {1, lighter(l.accent, 0.5), 0.5}}));
  pen.outline(mirror, mix(l.accent, Colour{0.95, 0.8, 0.45}, 0.5), 0.16);
}

}  // namespace

const StyleTable<LookPainter>& backgrounds() {
  static const StyleTable<LookPainter> table("background", {{"vanity", vanity},
                                                            {"stage", stage},
                                                            {"sky", sky},
                                                            {"sunset", sunset},
                                                            {"party", party},
                                                            {"flowers", flowers}});
  return table;
}

Picture drawBackground(const std::string& name, const Look& look, const std::string& where) {
  Picture picture{name,
                  Svg(Bounds{-kHalfWidth, -kHalfHeight, kHalfWidth, kHalfHeight, false}, 192)};
  paintBackground(Pen(picture.svg), look, where);
  return picture;
}

void paintBackground(const Pen& pen, const Look& look, const std::string& where) {
  backgrounds().find(look.style, where + "style: ")(pen, look);
}

}  // namespace makeover::content
