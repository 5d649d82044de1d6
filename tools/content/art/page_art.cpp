#include "art/page_art.hpp"

#include <algorithm>
#include <utility>

#include "art/background_art.hpp"
#include "art/interface_art.hpp"
#include "art/pen.hpp"

namespace makeover::content {

namespace {

constexpr double kIconUnits = 1000;  // an icon is drawn this many units a side
const Colour kPhoneBody{0.55, 0.38, 0.85};
const Colour kArrow{1, 0.36, 0.62};

// The launch screen's sky, cropped to fill `area`, which lies about the origin.
void paintSky(Svg& svg, const Bounds& area, const LaunchDescription& launch) {
  const double scale = std::max(area.width() / (2 * kBackgroundHalfWidth),
                                area.height() / (2 * kBackgroundHalfHeight));
  const Pen clipper(svg);
  clipper.beginClipped(shapeOf(roundedRect(area.centre(), area.width(), area.height(), 0, 1)));
  paintBackground(Pen(svg, scale, area.centre()), launch.sky, launch.file.string() + ": sky: ");
  clipper.endGroup();
}

// A phone of `width` by `height` about `centre`: its body, and its screen's rectangle.
Shape phoneScreen(const Pen& pen, Point centre, double width, double height, double opacity) {
  const double rim = std::min(width, height) * 0.08;
  pen.fill(shapeOf(roundedRect(centre + Point{rim * 0.3, -rim * 0.4}, width, height, rim * 2.2)),
           kBlack, 0.18 * opacity);
  pen.fillOutlined(shapeOf(roundedRect(centre, width, height, rim * 2.2)),
                   pen.linear(centre + Point{0, height / 2}, centre - Point{0, height / 2},
                              {{0, lighter(kPhoneBody, 0.2)}, {1, darker(kPhoneBody, 0.1)}}),
                   kWhite, rim * 0.5);
  return shapeOf(roundedRect(centre, width - 2 * rim, height - 2 * rim, rim));
}

}  // namespace

Picture drawPageIcon(const std::string& name, const LaunchDescription& launch, int pixels,
                     bool maskable) {
  const double half = kIconUnits / 2;
  Picture p{name, Svg(Bounds{-half, -half, half, half, false}, pixels / kIconUnits)};
  paintSky(p.svg, p.svg.bounds(), launch);
  // The mirror's frame reaches 1.02 of its radius, its shadow a little lower.
  const double r = maskable ? kIconUnits * 0.37 : kIconUnits * 0.45;
  paintMirror(p.svg, {0, 0}, r, launch.hero, launch.file.string() + ": hero: ");
  return p;
}

Picture drawTurnPhone(const std::string& name, const LaunchDescription& launch) {
  const double w = 900, h = 600;
  Picture p{name, Svg(Bounds{-w / 2, -h / 2, w / 2, h / 2, false}, 1)};
  Pen pen(p.svg);
  pen.fill(shapeOf(roundedRect({0, 0}, w, h, 60)),
           pen.linear({0, h / 2}, {0, -h / 2},
                      {{0, Colour{0.84, 0.92, 1}}, {1, Colour{1, 0.88, 0.95}}}));
  // The phone on its side, faded: how it is held now.
  const Shape lying = phoneScreen(pen, {-250, -40}, 300, 170, 0.6);
  pen.fill(lying, Colour{0.93, 0.9, 1}, 0.9);
  // The phone upright, the model smiling from its screen.
  const Shape upright = phoneScreen(pen, {250, -20}, 220, 390, 1);
  pen.fill(upright, Colour{0.95, 0.92, 1});
  pen.beginClipped(upright);
  paintMirror(p.svg, {250, -10}, 80, launch.hero, launch.file.string() + ": hero: ");
  pen.endGroup();
  // The arrow that turns it, from one phone over to the other.
  const Polyline turn = arc({-10, 30}, 250, 200, 165, 62, 24);
  pen.stroke(turn, kWhite, 44);
  pen.stroke(turn, kArrow, 28);
  const Point tip = turn.back();
  const Point along = tip - turn[turn.size() - 2];
  const Point forward = along * (1 / distance({0, 0}, along));
  const Point side{-forward.y, forward.x};
  const Ring head{tip + forward * 46, tip + side * 40, tip - side * 40};
  pen.fillOutlined(shapeOf(head), kArrow, kWhite, 8);
  for (const auto& [at, size] :
       {std::pair{Point{390, 190}, 34.0}, {Point{20, -210}, 24.0}, {Point{-400, 220}, 28.0}}) {
    pen.fill(shapeOf(sparkle(at, size)), Colour{1, 0.84, 0.3});
  }
  pen.fillOutlined(shapeOf(heart({-380, -230}, 50)), kArrow, kWhite, 5);
  return p;
}

}  // namespace makeover::content
