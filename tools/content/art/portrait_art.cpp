/*
 * Paints the model in layers through a pen, from the portrait's colours and the shared face and
 * eye geometry. The paint functions only add to the pen's picture, so their order decides what
 * covers what; paintPortrait holds the full order. The draw functions each wrap one paint function
 * in a picture whose bounds are worked out from the same geometry, so the two must change
 * together.
 */
#include "art/portrait_art.hpp"

#include <cmath>

#include "art/dress_art.hpp"
#include "art/hair_art.hpp"
#include "art/portrait_geometry.hpp"

namespace makeover::content {

namespace {

constexpr double kFacePixels = 320;
constexpr double kLine = kPortraitLine;

// Paints the white of the eye and its lids but no iris. The lines are built in the eye's own frame
// and taken to the model's by `toModel`, so one set of numbers serves both sides.
void paintEye(const Pen& pen, const Portrait& p, Side side) {
  const EyeFrame f = eyeFrame(side);
  const Shape opening = f.toModel(shapeOf(eye::opening()));
  const Point c = f.centre;
  // The shade cast by the upper lid: bluish at the top and white from 35% of the way down, about
  // 0.2 above the eye's centre.
  pen.fill(opening, pen.linear({c.x, c.y + 0.42}, {c.x, c.y - 0.2},
                               {{0, Colour{0.86, 0.88, 0.95}}, {0.35, kWhite}, {1, kWhite}}));
  // The upper lid's line, the lower lid's fainter, and the crease above.
  pen.stroke(f.toModel(portion(eye::upperLid(), 0.05, 0.97)), p.outline, 0.055);
  pen.stroke(f.toModel(portion(eye::lowerLid(), 0.1, 0.95)), p.outline, 0.022, 0.55);
  // The crease is the upper lid's line moved by 0.16, with a fifth cut off at each end.
  pen.stroke(f.toModel(portion(offsetLine(eye::upperLid(), [](double) { return 0.16; }), 0.2, 0.8)),
             p.skinShadow, 0.03, 0.9);
}

// The fills come first, so that the outline and the darker mouth line lie over the edge where the
// two lips meet.
void paintLips(const Pen& pen, const Portrait& p) {
  pen.fill(shapeOf(face::upperLip()), darker(p.lips, 0.08));
  pen.fill(shapeOf(face::lowerLip()), p.lips);
  pen.outline(shapeOf(face::lips()), darker(p.lips, 0.3), 0.02, 0.6);
  pen.stroke(face::mouthLine(), darker(p.lips, 0.45), 0.032, 0.85);
  pen.fill(shapeOf(ellipse({kFaceCentreX + 0.16, -1.66}, 0.17, 0.04, 20)), kWhite, 0.35);
  // The dimples of her smile.
  for (double m : {-1.0, 1.0}) {
    // `m` mirrors the dimple about the middle of the face.
    const double x = kFaceCentreX + m * 0.88;
    pen.stroke(spline({{x - m * 0.05, -1.2}, {x + m * 0.03, -1.28}, {x - m * 0.0, -1.38}}, 6),
               p.outline, 0.026, 0.55);
  }
}

// Soft little dots across the bridge of the nose and the tops of the cheeks, the same every time.
void paintFreckles(const Pen& pen, const Portrait& p) {
  const Colour dot = mix(p.skinShadow, Colour{0.6, 0.32, 0.2}, 0.45);
  // Spread evenly but loosely over a soft oval on each side of the nose.
  for (double side : {-1.0, 1.0}) {
    for (int i = 0; i < 17; ++i) {
      // The square root gives each dot an equal share of the oval's area; a plain fraction would
      // crowd them in the middle. The radius runs from 0.17 for the first dot to 0.99 for the
      // last, so all stay inside.
      const double r = std::sqrt((i + 0.5) / 17);
      // Turning by about the golden angle keeps dots from lining up in spokes. The extra 60
      // degrees on one side stops the cheeks from being mirror images.
      const Point d = direction(i * 137.5 + (side > 0 ? 0 : 60));
      const double x = side * (0.95 + 0.85 * r * d.x);
      const double y = -0.22 + 0.3 * r * d.y;
      // Varies the size without a random source: dot 3 gets fmod(1.11, 1) = 0.11, so 0.026 + 0.016
      // * 0.11 = 0.028.
      const double size = 0.026 + 0.016 * std::fmod(i * 0.37, 1.0);
      pen.fill(shapeOf(ellipse({kFaceCentreX + x, y}, size, size * 0.9, 10)), dot, 0.5);
    }
  }
}

void paintNose(const Pen& pen, const Portrait& p) {
  const Point tip = face::noseTip();
  // Soft shade down both sides of the bridge, stronger on the side away from the light.
  const std::string soft = pen.blur(0.05);
  // The colour is passed as a hex string because only the string overload of Pen::fill takes a
  // filter.
  pen.fill(shapeOf(ribbon(face::noseSide(Side::Left), [](double f) { return 0.02 + 0.06 * f; })),
           hex(p.skinShadow), 0.7, soft);
  pen.fill(shapeOf(ribbon(face::noseSide(Side::Right), [](double f) { return 0.01 + 0.04 * f; })),
           hex(p.skinShadow), 0.45, soft);
  // The rounded tip and the wings of the nose, drawn as one gentle line with small nostrils.
  pen.fill(shapeOf(ellipse(tip + Point{0, -0.02}, 0.3, 0.16, 32)), hex(p.skinShadow), 0.55,
           pen.blur(0.06));
  pen.stroke(cubic(tip + Point{-0.3, 0.1}, tip + Point{-0.26, -0.12}, tip + Point{0.26, -0.12},
                   tip + Point{0.3, 0.1}, 16),
             p.outline, 0.045, 0.85);
  for (double m : {-1.0, 1.0}) {
    pen.stroke(spline({tip + Point{m * 0.3, 0.1}, tip + Point{m * 0.36, 0.02},
                       tip + Point{m * 0.31, -0.06}},
                      6),
               p.outline, 0.03, 0.6);
    pen.fill(shapeOf(ellipse(tip + Point{m * 0.13, -0.03}, 0.055, 0.032, 16)), p.outline, 0.55);
  }
  pen.fill(shapeOf(ellipse(tip + Point{0.05, 0.1}, 0.08, 0.05, 16)), kWhite, 0.5);
}

}  // namespace

// The ears are included as well as the face's outline, and the margin leaves room for the line
// drawn around them.
Bounds faceBounds() {
  Bounds b = boundsOf(face::outline());
  for (Side s : {Side::Right, Side::Left}) b.include(boundsOf(face::ear(s)));
  return b.grown(0.06);
}

Bounds bodyBounds() {
  return boundsOf(face::neckAndShoulders()).grown(0.05);
}

// The ears go first so the face covers them where they meet, and the features go over the skin and
// blush. The irises are left out: until paintIris runs, the eyes are blank.
void paintFace(const Pen& pen, const Portrait& p) {
  const Shape outline = shapeOf(face::outline());
  for (Side s : {Side::Right, Side::Left}) {
    const Shape ear = shapeOf(face::ear(s));
    pen.fillOutlined(ear, p.skin, p.outline, kLine);
    pen.fill(shapeOf(ellipse(boundsOf(ear).centre(), 0.18, 0.38, 24)), p.skinShadow, 0.8);
  }
  pen.fill(outline, pen.radial({kFaceCentreX, 0.6}, 3.9,
                               {{0, lighter(p.skin, 0.12)}, {0.7, p.skin}, {1, p.skinShadow}}));
  pen.outline(outline, p.outline, kLine);
  const std::string soft = pen.blur(0.16);
  for (Side s : {Side::Right, Side::Left}) {
    pen.fill(shapeOf(ellipse(face::cheek(s), 0.5, 0.3, 32)), hex(p.cheeks), 0.45, soft);
  }
  if (p.freckles) paintFreckles(pen, p);
  paintNose(pen, p);
  paintLips(pen, p);
  for (Side s : {Side::Right, Side::Left}) paintEye(pen, p, s);
}

// Belongs beneath the dress and the face, as its filled shape would hide what it overlaps.
void paintBody(const Pen& pen, const Portrait& p) {
  pen.fillOutlined(shapeOf(face::neckAndShoulders()), p.skin, p.outline, kLine);
  // The chin's shadow on the neck.
  pen.fill(shapeOf(ellipse({kFaceCentreX, -2.85}, 0.72, 0.36, 32)), hex(p.skinShadow), 0.85,
           pen.blur(0.1));
}

void paintBrows(const Pen& pen, const Portrait& p) {
  for (Side s : {Side::Right, Side::Left}) {
    const EyeFrame f = eyeFrame(s);
    const Shape brow = f.toModel(shapeOf(eye::brow()));
    pen.fill(brow, p.brows);
    // Fine hairs along the brow, lighter and darker than it.
    const Polyline line = eye::browLine();
    const double total = length(line);
    for (int i = 0; i < 9; ++i) {
      // Nine hairs rooted from 6% to 86% of the brow's length. Their angle falls from about 33
      // degrees to nearly 0, so they lie flatter towards the far end.
      const double t = 0.06 + 0.1 * i;
      const Point root = pointAt(line, total * t) + Point{0, -0.03};
      const Point d = rotated(Point{1, 0}, 35 - 40 * t) * 0.13;
      pen.stroke(f.toModel(Polyline{root, root + d}),
                 i % 2 ? lighter(p.brows, 0.25) : darker(p.brows, 0.2), 0.022, 0.7);
    }
  }
}

// Body, dress, face, brows, irises, hair: each may cover the ones before it. `where` serves both
// the dress and the hair, so an error from either names the same place.
void paintPortrait(const Pen& pen, const Portrait& p, const Look* hair, const Look& dress,
                   const std::string& where) {
  paintBody(pen, p);
  paintDress(pen, dress, where);
  paintFace(pen, p);
  paintBrows(pen, p);
  for (Side s : {Side::Right, Side::Left}) paintIris(pen, eyeFrame(s).centre, p.iris);
  if (hair) paintHair(pen, *hair, where);
}

// `c` is in the model's frame, not the eye's. The highlights therefore sit at the same offset, up
// and to the left, in both eyes, as if lit by one light.
void paintIris(const Pen& pen, Point c, Colour iris) {
  const double r = eye::kIrisRadius;
  const Shape disc = shapeOf(ellipse(c, r, r, 48));
  pen.fill(disc, pen.radial(c + Point{0, -0.04}, r,
                            {{0, lighter(iris, 0.45)}, {0.65, iris}, {1, darker(iris, 0.35)}}));
  pen.outline(disc, darker(iris, 0.5), 0.02);
  for (int i = 0; i < 12; ++i) {
    const Point d = direction(30.0 * i);
    // The spokes start at 0.15, just outside the pupil's radius of 0.13, so the pupil does not
    // hide them.
    pen.stroke({c + d * 0.15, c + d * 0.25}, lighter(iris, 0.55), 0.016, 0.6);
  }
  pen.fill(shapeOf(ellipse(c, 0.13, 0.13, 32)), Colour{0.12, 0.08, 0.1});
  pen.fill(shapeOf(ellipse(c + Point{-0.1, 0.1}, 0.085, 0.085, 24)), kWhite);
  pen.fill(shapeOf(ellipse(c + Point{0.1, -0.1}, 0.035, 0.035, 16)), kWhite, 0.9);
}

Picture drawFace(const std::string& name, const Portrait& p) {
  Picture picture{name, Svg(faceBounds(), kFacePixels)};
  paintFace(Pen(picture.svg), p);
  return picture;
}

Picture drawBody(const std::string& name, const Portrait& p) {
  Picture picture{name, Svg(bodyBounds(), 160)};
  paintBody(Pen(picture.svg), p);
  return picture;
}

// Both brows share one picture, so the bounds span the two. The margin gives room for hairs that
// reach past the brow's shape.
Bounds browsBounds() {
  Bounds b = boundsOf(eyeFrame(Side::Right).toModel(shapeOf(eye::brow())));
  b.include(boundsOf(eyeFrame(Side::Left).toModel(shapeOf(eye::brow()))));
  return b.grown(0.1);
}

Picture drawBrows(const std::string& name, const Portrait& portrait) {
  Picture picture{name, Svg(browsBounds(), kFacePixels)};
  paintBrows(Pen(picture.svg), portrait);
  return picture;
}

Picture drawIris(const std::string& name, Colour iris) {
  // The rim's line is 0.02 wide and centred on the edge, so 0.01 of it lies outside the disc; a
  // smaller margin would cut it off.
  const double r = eye::kIrisRadius + 0.01;
  Picture picture{name, Svg(Bounds{-r, -r, r, r, false}, 400)};
  // Drawn about the origin, so the picture's centre is the iris's centre and one picture can be
  // placed on either eye.
  paintIris(Pen(picture.svg), {0, 0}, iris);
  return picture;
}

}  // namespace makeover::content
