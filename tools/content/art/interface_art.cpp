/*
 * Builds the interface's pictures as vector drawings: round icon buttons, cards, panels, model
 * thumbnails, the title, the mirror, the photo frame and small marks. Each draw function opens a
 * picture over fixed bounds, layers shapes into it from back to front, and returns it by value.
 * Buttons look their icon up by name in a shared table of painters, while thumbnails and the
 * mirror hand a scaled pen to the portrait painter inside a clipped disc. Order matters
 * throughout: shadows come first, rims and highlights last, and a clip must be closed before the
 * rim that hides its edge is drawn.
 */
#include "art/interface_art.hpp"

#include <array>
#include <cmath>

#include "art/dress_art.hpp"
#include "art/hair_art.hpp"
#include "art/pen.hpp"
#include "art/portrait_art.hpp"
#include "art/portrait_geometry.hpp"

namespace makeover::content {

namespace {

constexpr double kSharp = 1;  // interface pictures are drawn at the canvas's density

// The origin is the middle of the picture and y grows upwards, so the negative y offsets used for
// shadows below move them down.
Bounds square(double size) {
  return Bounds{-size / 2, -size / 2, size / 2, size / 2, false};
}

Shape moved(const Shape& s, Point by) {
  return transformed(s, Transform::translate(by));
}

// A round glossy base: a soft shadow, the colour, a white rim and a shine.
void buttonBase(const Pen& pen, double r, Colour base) {
  // The sizes are shares of the radius, so the base keeps its look at any diameter. The shadow is
  // larger and lower than the disc, so it still shows below the rim once the disc has been drawn
  // over it.
  pen.fill(shapeOf(ellipse({0, -r * 0.06}, r * 0.97, r * 0.97, 64)), kBlack, 0.18);
  const Shape disc = shapeOf(ellipse({0, r * 0.02}, r * 0.9, r * 0.9, 64));
  // The gradient's centre lies up and to the left, so the disc seems lit from there. Its radius of
  // 1.25 r is larger than the disc's because the far edge is further from that shifted centre than
  // the disc is wide from its own.
  pen.fill(disc, pen.radial({-r * 0.25, r * 0.32}, r * 1.25,
                            {{0, lighter(base, 0.35)}, {0.6, base}, {1, darker(base, 0.15)}}));
  pen.outline(disc, kWhite, r * 0.09);
  pen.fill(shapeOf(ellipse({-r * 0.06, r * 0.5}, r * 0.52, r * 0.22, 40)), kWhite, 0.22);
}

// The icon in white with a soft drop shadow; corners rounded by a white outline.
void iconShape(const Pen& pen, const Shape& s, Colour base, double round) {
  // The shadow drops by a share of the outline's width, not of the icon's size, so an icon built
  // from several parts should use similar `round` values if its shadows are to match.
  pen.fill(moved(s, {0, -round * 0.8}), darker(base, 0.4), 0.35);
  // Fill and outline are the same white, so the outline both rounds the corners and thickens the
  // shape by half of `round` on each side. Points given to this function should therefore stay a
  // little inside the size wanted.
  pen.fillOutlined(s, kWhite, kWhite, round);
}

// The counterpart of iconShape for open lines: the same shadow colour and strength, but dropped by
// a quarter of the line's width.
void iconStroke(const Pen& pen, const Polyline& l, Colour base, double width) {
  pen.stroke(transformed(l, Transform::translate({0, -width * 0.25})), darker(base, 0.4), width,
             0.35);
  pen.stroke(l, kWhite, width);
}

// Points right and spans x from -0.6 s to 0.64 s, nearly centred on the origin. skipIcon shrinks
// and shifts it, and backIcon mirrors it, so a change of its points changes all three arrow
// buttons.
Ring arrow(double s) {
  return {Point{-0.6, 0.19} * s, Point{0.06, 0.19} * s,  Point{0.06, 0.5} * s,  Point{0.64, 0} * s,
          Point{0.06, -0.5} * s, Point{0.06, -0.19} * s, Point{-0.6, -0.19} * s};
}

// The cone ends at x = 0.02 s, which leaves the right half free. The three sound icons fill that
// half with two waves, one wave or a cross, so the speaker itself stays in place when one icon
// replaces another.
void speaker(const Pen& pen, double s, Colour base) {
  iconShape(pen,
            shapeOf(Ring{Point{-0.58, 0.2} * s, Point{-0.3, 0.2} * s, Point{0.02, 0.5} * s,
                         Point{0.02, -0.5} * s, Point{-0.3, -0.2} * s, Point{-0.58, -0.2} * s}),
            base, s * 0.1);
}

// The icons, each drawn in white around the centre of its button; `s` is a little over half
// the button's radius.

void nextIcon(const Pen& pen, double s, Colour base) {
  iconShape(pen, shapeOf(arrow(s)), base, s * 0.12);
}

// A small video badge: this button plays a video advert.
void videoBadge(const Pen& pen, double s) {
  // The badge sits in the lower right, spanning x from 0.12 s to 0.84 s and y from -0.76 s to
  // -0.24 s. Icons that carry it shift their own shape up or left to leave room, and call this
  // last so that it lies on top.
  const Point c{s * 0.48, -s * 0.5};
  const Shape badge = shapeOf(roundedRect(c, s * 0.72, s * 0.52, s * 0.14));
  pen.fill(moved(badge, {0, -s * 0.05}), kBlack, 0.25);
  pen.fillOutlined(badge, Colour{1, 0.3, 0.42}, kWhite, s * 0.07);
  pen.fillOutlined(
      shapeOf(Ring{c + Point{-0.1, 0.15} * s, c + Point{0.17, 0} * s, c + Point{-0.1, -0.15} * s}),
      kWhite, kWhite, s * 0.04);
}

void skipIcon(const Pen& pen, double s, Colour base) {
  // Scaled to 0.82 and moved up and left, so that the arrow's tip and shaft stay readable beside
  // the badge.
  iconShape(pen, moved(shapeOf(arrow(s * 0.82)), {-s * 0.12, s * 0.12}), base, s * 0.1);
  videoBadge(pen, s);
}

// A padlock with the video badge: a choice that a rewarded advert opens.
void unlockIcon(const Pen& pen, double s, Colour base) {
  // The shackle goes first so that the body hides its open ends: the half circle ends at y = 0.12
  // s, and the body, centred at -0.12 s and 0.62 s high, reaches up to 0.19 s.
  iconStroke(pen, arc({-s * 0.1, s * 0.12}, s * 0.27, s * 0.3, 0, 180, 16), base, s * 0.13);
  pen.fill(shapeOf(roundedRect({-s * 0.1, -s * 0.16}, s * 0.86, s * 0.62, s * 0.12)),
           darker(base, 0.4), 0.35);
  pen.fillOutlined(shapeOf(roundedRect({-s * 0.1, -s * 0.12}, s * 0.86, s * 0.62, s * 0.12)),
                   kWhite, kWhite, s * 0.04);
  // The keyhole is painted in the button's colour, so it looks like an opening in the white body
  // without cutting the shape.
  pen.fill(shapeOf(ellipse({-s * 0.1, -s * 0.08}, s * 0.08, s * 0.1, 16)), base);
  videoBadge(pen, s);
}

void homeIcon(const Pen& pen, double s, Colour base) {
  const Shape house = shapeOf(Ring{Point{0, 0.62} * s, Point{0.66, 0.04} * s, Point{0.44, 0.04} * s,
                                   Point{0.44, -0.52} * s, Point{-0.44, -0.52} * s,
                                   Point{-0.44, 0.04} * s, Point{-0.66, 0.04} * s});
  iconShape(pen, house, base, s * 0.1);
  // The door is centred at -0.3 s and is 0.44 s high, so its lower edge falls at -0.52 s, exactly
  // on the floor line of the house.
  pen.fill(shapeOf(roundedRect(Point{0, -0.3} * s, s * 0.3, s * 0.44, s * 0.1)), base);
}

void soundOnIcon(const Pen& pen, double s, Colour base) {
  speaker(pen, s, base);
  // Both waves share a centre just right of the cone and span 45 degrees to each side of the
  // horizontal. soundLowIcon repeats the inner one with the same numbers, so keep the two in step.
  iconStroke(pen, arc({s * 0.08, 0}, s * 0.28, s * 0.3, -45, 45, 12), base, s * 0.12);
  iconStroke(pen, arc({s * 0.08, 0}, s * 0.54, s * 0.58, -45, 45, 14), base, s * 0.12);
}

void soundLowIcon(const Pen& pen, double s, Colour base) {
  speaker(pen, s, base);
  iconStroke(pen, arc({s * 0.08, 0}, s * 0.28, s * 0.3, -45, 45, 12), base, s * 0.12);
}

void soundOffIcon(const Pen& pen, double s, Colour base) {
  speaker(pen, s, base);
  pen.stroke({Point{0.22, 0.28} * s, Point{0.66, -0.28} * s}, Colour{1, 0.3, 0.42}, s * 0.15);
  pen.stroke({Point{0.22, -0.28} * s, Point{0.66, 0.28} * s}, Colour{1, 0.3, 0.42}, s * 0.15);
}

void doneIcon(const Pen& pen, double s, Colour base) {
  iconStroke(pen, {Point{-0.55, 0.02} * s, Point{-0.14, -0.4} * s, Point{0.6, 0.42} * s}, base,
             s * 0.3);
}

// A round arrow: once more.
void againIcon(const Pen& pen, double s, Colour base) {
  constexpr double kPi = 3.14159265358979;
  // The arc runs from 110 to 400 degrees, and 400 - 360 = 40, so `end` is the angle at which the
  // line stops. Change one and the other must follow, or the arrowhead comes off the line. The 70
  // degrees left open at the top give the head its room.
  const double r = s * 0.48, end = 40 * kPi / 180;
  iconStroke(pen, arc({0, -s * 0.04}, r, r, 110, 400, 28), base, s * 0.2);
  const Point tip{r * std::cos(end), r * std::sin(end) - s * 0.04};
  // `along` is the direction of travel at the arc's end and `out` points away from the centre. The
  // head is built from these two, so it follows the curve whatever the end angle is.
  const Point along{-std::sin(end), std::cos(end)}, out{std::cos(end), std::sin(end)};
  iconShape(pen,
            shapeOf(Ring{tip + along * (s * 0.34), tip + out * (s * 0.28), tip - out * (s * 0.28)}),
            base, s * 0.08);
}

// Three friends side by side: someone else this time.
void modelsIcon(const Pen& pen, double s, Colour base) {
  // `at` is in shares of `s` and `k` scales the whole figure. The middle friend comes last and at
  // full size, so she overlaps the two smaller ones and appears to stand in front.
  for (const auto& [at, k] : {std::pair{Point{-0.5, -0.08}, 0.72},
                              std::pair{Point{0.5, -0.08}, 0.72}, std::pair{Point{0, 0.02}, 1.0}}) {
    const Point head = Point{at.x, at.y + 0.2 * k} * s;
    iconShape(pen, shapeOf(ellipse(head, s * 0.22 * k, s * 0.24 * k, 28)), base, s * 0.05);
    iconShape(pen,
              shapeOf(roundedRect(Point{at.x, at.y - 0.32 * k} * s, s * 0.56 * k, s * 0.4 * k,
                                  s * 0.2 * k, 8)),
              base, s * 0.05);
  }
}

// A cog: settings, for grown-ups.
void grownupsIcon(const Pen& pen, double s, Colour base) {
  constexpr double kPi = 3.14159265358979;
  Ring cog;
  // Three points in a row lie on the outer radius, then three on the inner one. With 48 points,
  // 7.5 degrees apart, each tooth and gap together take six points, which gives 8 teeth. The point
  // count must stay a multiple of six for the pattern to close evenly.
  for (int i = 0; i < 48; ++i) {
    const double a = i * 2 * kPi / 48;
    const double rr = (i / 3) % 2 == 0 ? s * 0.6 : s * 0.46;
    cog.push_back(Point{rr * std::cos(a), rr * std::sin(a)});
  }
  iconShape(pen, shapeOf(cog), base, s * 0.06);
  pen.fill(shapeOf(ellipse({0, 0}, s * 0.2, s * 0.2, 24)), base);
}

// A cross: shut this and go back.
void closeIcon(const Pen& pen, double s, Colour base) {
  iconStroke(pen, {Point{-0.44, 0.44} * s, Point{0.44, -0.44} * s}, base, s * 0.28);
  iconStroke(pen, {Point{-0.44, -0.44} * s, Point{0.44, 0.44} * s}, base, s * 0.28);
}

// A speech bubble with a smile in it: her voice and the praise.
void voicesIcon(const Pen& pen, double s, Colour base) {
  const Shape bubble = shapeOf(ellipse(Point{0, 0.1} * s, s * 0.66, s * 0.5, 40));
  // The tail is drawn before the bubble. Its two upper corners lie inside the ellipse, so the
  // bubble covers the joint and only the tip sticks out.
  iconShape(pen,
            shapeOf(Ring{Point{-0.34, -0.26} * s, Point{-0.5, -0.66} * s, Point{-0.04, -0.36} * s}),
            base, s * 0.06);
  iconShape(pen, bubble, base, s * 0.06);
  pen.stroke(arc(Point{0, 0.14} * s, s * 0.3, s * 0.22, 200, 340, 14), base, s * 0.1);
}

// Sparkles: the swishes, dabs and pops of the tools.
void effectsIcon(const Pen& pen, double s, Colour base) {
  iconShape(pen, shapeOf(sparkle(Point{-0.14, 0.04} * s, s * 0.62)), base, s * 0.04);
  iconShape(pen, shapeOf(sparkle(Point{0.42, 0.42} * s, s * 0.3)), base, s * 0.03);
  iconShape(pen, shapeOf(sparkle(Point{0.38, -0.4} * s, s * 0.22)), base, s * 0.03);
}

// Two joined notes.
void musicIcon(const Pen& pen, double s, Colour base) {
  iconShape(pen, shapeOf(ellipse(Point{-0.38, -0.4} * s, s * 0.2, s * 0.15, 24)), base, s * 0.05);
  iconShape(pen, shapeOf(ellipse(Point{0.32, -0.28} * s, s * 0.2, s * 0.15, 24)), base, s * 0.05);
  // Each stem starts at the height of its note's centre and runs near the right edge of the head.
  // The beam joins the tops of both stems and is twice as thick as they are.
  iconStroke(pen, {Point{-0.2, -0.4} * s, Point{-0.2, 0.5} * s}, base, s * 0.1);
  iconStroke(pen, {Point{0.5, -0.28} * s, Point{0.5, 0.62} * s}, base, s * 0.1);
  iconStroke(pen, {Point{-0.2, 0.5} * s, Point{0.5, 0.62} * s}, base, s * 0.2);
}

// A globe: the language of the grown-ups' words.
void languageIcon(const Pen& pen, double s, Colour base) {
  iconShape(pen, shapeOf(ellipse({0, 0}, s * 0.6, s * 0.6, 48)), base, s * 0.05);
  // The lines of the globe are in the button's colour over the white disc. A narrow full ellipse
  // gives the two curved meridians in one stroke, and the short arcs further down bend towards the
  // equator to suggest a sphere.
  pen.stroke(arc({0, 0}, s * 0.26, s * 0.6, 0, 360, 40), base, s * 0.07);
  pen.stroke({Point{0, 0.6} * s, Point{0, -0.6} * s}, base, s * 0.07);
  pen.stroke({Point{-0.6, 0} * s, Point{0.6, 0} * s}, base, s * 0.07);
  pen.stroke(arc(Point{0, 0.62} * s, s * 0.54, s * 0.3, 215, 325, 16), base, s * 0.06);
  pen.stroke(arc(Point{0, -0.62} * s, s * 0.54, s * 0.3, 35, 145, 16), base, s * 0.06);
}

// A right hand pointing straight up from its fingertip at the origin, a unit long, moved by
// `place`: its thumb, fist and finger, drawn in that order, each outlined so that the parts
// read.
void pointingHandIcon(const Pen& pen, const Transform& place, double s, Colour base) {
  // The shapes are in hand units, so `place` must hold the scaling to the icon's size as well as
  // the turn and the shift. `s` is used here only for the shadow's drop and the outline's width,
  // which the transform does not touch.
  const std::array<Shape, 3> hand = {
      transformed(shapeOf(roundedRect({-0.25, -0.56}, 0.2, 0.34, 0.1)), place),
      transformed(shapeOf(roundedRect({0.06, -0.66}, 0.52, 0.46, 0.17)), place),
      transformed(shapeOf(roundedRect({0, -0.24}, 0.22, 0.56, 0.11)), place)};
  // The shadows of all the parts are laid down before any part is filled, so that no part throws a
  // shadow on another and the hand reads as one piece.
  for (const Shape& part : hand) pen.fill(moved(part, {0, -s * 0.05}), darker(base, 0.4), 0.35);
  // The outline is in the button's darkened colour instead of the usual white, because the white
  // parts overlap and would otherwise merge into one blob. The finger is last, so its outline
  // shows across the fist.
  for (const Shape& part : hand) pen.fillOutlined(part, kWhite, darker(base, 0.05), s * 0.035);
}

// A left hand pointing to the upper right, as the hint's hand does with left hand on, with a
// dab of paint at its fingertip: the tools for a left hand.
void leftHandIcon(const Pen& pen, double s, Colour base) {
  // The steps are applied in the order written. The turn tilts the hand to the upper left about
  // its fingertip, and the mirror then makes it a left hand pointing to the upper right. The shift
  // comes before the scaling and so is in hand units: the fingertip's origin lands at 0.26 * 1.35
  // = 0.351 s across and 0.46 * 1.35 = 0.621 s up.
  const Transform place = Transform::rotate(35)
                              .then(Transform::scale(-1, 1))
                              .then(Transform::translate({0.26, 0.46}))
                              .then(Transform::scale(s * 1.35, s * 1.35));
  pointingHandIcon(pen, place, s, base);
  // The dab's place is given in the hand's own units, just beyond the fingertip, and sent through
  // the same transform, so it stays with the finger if the pose is changed. Its radius is in `s`
  // and is not scaled by the transform.
  pen.fillOutlined(shapeOf(ellipse(place.apply({0, 0.15}), s * 0.15, s * 0.15, 24)),
                   Colour{1, 0.42, 0.66}, kWhite, s * 0.05);
}

// A small dot with a wide dashed ring round it, which a fingertip coming in already touches:
// tips that reach further, for little fingers.
void littleFingersIcon(const Pen& pen, double s, Colour base) {
  const Point dot = Point{-0.2, 0.2} * s;
  const double ring = s * 0.42;
  // Ten dashes start 36 degrees apart and cover 22 each, which leaves 14 degrees between them
  // before the width of the line is counted.
  for (int k = 0; k < 10; ++k) {
    iconStroke(pen, arc(dot, ring, ring, k * 36.0, k * 36.0 + 22, 6), base, s * 0.08);
  }
  pen.fillOutlined(shapeOf(ellipse(dot, s * 0.14, s * 0.14, 24)), Colour{1, 0.42, 0.66}, kWhite,
                   s * 0.05);
  // A right hand, as the hint's, its fingertip on the ring at its lower right.
  const Point touch = dot + Point{0.7071, -0.7071} * ring;
  // The hand is scaled and turned about its fingertip first and moved last, so the fingertip's
  // origin lands exactly on `touch`. That point is 0.7071 of the ring's radius across and down
  // from the dot, which puts it on the ring at 45 degrees below the horizontal; the turn of 45
  // degrees makes the finger point back at the dot.
  pointingHandIcon(pen,
                   Transform::scale(s * 0.95, s * 0.95)
                       .then(Transform::rotate(45))
                       .then(Transform::translate(touch)),
                   s, base);
}

// A framed picture of a smiling face with a heart: her looks.
void looksIcon(const Pen& pen, double s, Colour base) {
  iconShape(pen, shapeOf(roundedRect({0, 0}, s * 1.2, s * 1.36, s * 0.14)), base, s * 0.06);
  // Inside the white frame, a paler shade of the button's colour forms the backdrop, so that the
  // white head and shoulders stand out from it. The heart comes last because it overlaps the
  // frame's corner.
  pen.fill(shapeOf(roundedRect({0, 0}, s * 0.92, s * 1.08, s * 0.08)), lighter(base, 0.25));
  pen.fill(shapeOf(ellipse({0, s * 0.1}, s * 0.28, s * 0.32, 32)), kWhite);
  pen.fill(shapeOf(roundedRect({0, -s * 0.4}, s * 0.7, s * 0.3, s * 0.14, 8)), kWhite);
  pen.stroke(arc({0, s * 0.06}, s * 0.14, s * 0.1, 200, 340, 10), base, s * 0.05);
  pen.fillOutlined(shapeOf(heart({s * 0.5, s * 0.56}, s * 0.4)), Colour{1, 0.3, 0.5}, kWhite,
                   s * 0.06);
}

// An arrow to the left: the way back.
void backIcon(const Pen& pen, double s, Colour base) {
  iconShape(pen, transformed(shapeOf(arrow(s)), Transform::scale(-1, 1)), base, s * 0.12);
}

void playIcon(const Pen& pen, double s, Colour base) {
  // The triangle reaches further right than left, from -0.36 s to 0.62 s, because its weight lies
  // near the upright edge. The mean of the three corners is about -0.03 s, so it looks centred in
  // the round button.
  iconShape(pen, shapeOf(Ring{Point{-0.36, 0.56} * s, Point{0.62, 0} * s, Point{-0.36, -0.56} * s}),
            base, s * 0.18);
}

// A dry patch with a zigzag crack, and the sparkle of the cleaner.
void cracksIcon(const Pen& pen, double s, Colour base) {
  iconShape(pen, shapeOf(ellipse(Point{-0.08, -0.06} * s, s * 0.56, s * 0.46, 40)), base, s * 0.06);
  pen.stroke({Point{-0.46, 0.08} * s, Point{-0.22, -0.08} * s, Point{-0.04, 0.14} * s,
              Point{0.14, -0.1} * s, Point{0.34, 0.06} * s},
             darker(base, 0.2), s * 0.09);
  pen.fill(shapeOf(sparkle(Point{0.48, 0.5} * s, s * 0.42)), kWhite);
}

void pimplesIcon(const Pen& pen, double s, Colour base) {
  // Places and radii are both shares of `s`. The pale highlight is set off by 0.3 of the spot's
  // own radius, up and to the left, so it keeps its relative place on spots of different sizes.
  for (const auto& [at, radius] :
       {std::pair{Point{-0.3, 0.18}, 0.27}, std::pair{Point{0.3, 0.3}, 0.18},
        std::pair{Point{0.14, -0.34}, 0.22}}) {
    iconShape(pen, shapeOf(ellipse(at * s, radius * s, radius * s, 32)), base, s * 0.04);
    pen.fill(shapeOf(ellipse((at + Point{-0.3, 0.3} * radius) * s, radius * s * 0.3,
                             radius * s * 0.3, 16)),
             lighter(base, 0.5));
  }
}

void browsIcon(const Pen& pen, double s, Colour base) {
  const Polyline brow = spline(
      {Point{-0.6, -0.05} * s, Point{-0.1, 0.3} * s, Point{0.3, 0.28} * s, Point{0.62, 0.02} * s});
  // `f` runs along the brow from left to right, so the width given to the ribbon falls from 0.15 s
  // at the start to 0.05 s at the end.
  iconShape(pen, shapeOf(ribbon(brow, [s](double f) { return s * (0.05 + 0.1 * (1 - f)); })), base,
            s * 0.04);
  for (double x : {-0.3, 0.05, 0.38}) {
    iconStroke(pen, {Point{x, -0.22} * s, Point{x + 0.08, -0.46} * s}, base, s * 0.07);
  }
}

// A little moustache of fuzz over a smile.
void upperLipIcon(const Pen& pen, double s, Colour base) {
  for (double m : {-1.0, 1.0}) {
    // Only x is multiplied by `m`, so the two halves mirror each other about the middle. The
    // ribbon thins from 0.1 s near the centre to 0.03 s at the curled tip.
    const Polyline curl = spline({Point{0.02 * m, 0.12} * s, Point{0.3 * m, 0.26} * s,
                                  Point{0.58 * m, 0.14} * s, Point{0.66 * m, 0.3} * s});
    iconShape(pen, shapeOf(ribbon(curl, [s](double f) { return s * (0.1 - 0.07 * f); })), base,
              s * 0.03);
  }
  iconStroke(pen, arc(Point{0, -0.08} * s, s * 0.42, s * 0.3, 200, 340, 20), base, s * 0.1);
}

void lipsIcon(const Pen& pen, double s, Colour base) {
  // The facing edges of the lips dip to -0.04 s and -0.1 s in the middle. The gap between them
  // lets the button show through as the line of the mouth, and the white outlines narrow it, so a
  // wider outline would close it.
  const Shape upper =
      shapeOf(closedSpline({Point{-0.64, 0.02} * s, Point{-0.3, 0.32} * s, Point{0, 0.2} * s,
                            Point{0.3, 0.32} * s, Point{0.64, 0.02} * s, Point{0, -0.04} * s},
                           8));
  const Shape lower =
      shapeOf(closedSpline({Point{-0.64, -0.02} * s, Point{0, -0.1} * s, Point{0.64, -0.02} * s,
                            Point{0.3, -0.4} * s, Point{-0.3, -0.4} * s},
                           8));
  iconShape(pen, upper, base, s * 0.04);
  iconShape(pen, lower, base, s * 0.04);
  pen.fill(shapeOf(ellipse(Point{0.22, -0.22} * s, s * 0.14, s * 0.05, 16)), lighter(base, 0.6));
}

// A face-shaped mask with holes for the eyes and the mouth.
void faceMaskIcon(const Pen& pen, double s, Colour base) {
  // The eyes and the mouth are further rings of the same shape, which makes them holes. Unlike the
  // painted keyhole or door, they let the button's shading through, and the shadow copy has the
  // same holes.
  Shape mask = shapeOf(ellipse(Point{0, -0.02} * s, s * 0.5, s * 0.64, 48));
  for (double m : {-1.0, 1.0})
    mask.rings.push_back(ellipse(Point{m * 0.2, 0.14} * s, s * 0.12, s * 0.07, 20));
  mask.rings.push_back(ellipse(Point{0, -0.32} * s, s * 0.18, s * 0.07, 20));
  iconShape(pen, mask, base, s * 0.05);
}

// A round thumbnail: a light disc framed like a button, with part of the model drawn inside.
Picture thumbnail(const std::string& name, double diameter, Colour rim, Point focus, double span,
                  const std::function<void(const Pen&)>& paint) {
  // `focus` is the point of the model that lands in the middle, and `span` is how many model units
  // fit across the disc. `paint` is run before this returns, so callers may hand in lambdas that
  // refer to their own arguments.
  Picture p{name, Svg(square(diameter), kSharp)};
  const double r = diameter / 2;
  const Pen frame(p.svg);
  frame.fill(shapeOf(ellipse({0, -r * 0.05}, r * 0.97, r * 0.97, 64)), kBlack, 0.18);
  const Shape disc = shapeOf(ellipse({0, 0}, r * 0.9, r * 0.9, 64));
  frame.fill(disc, frame.radial({0, r * 0.3}, r * 1.2, {{0, kWhite}, {1, lighter(rim, 0.6)}}));
  frame.beginClipped(disc);
  // The disc is 1.8 r wide, so dividing by `span` gives pixels per model unit. With a diameter of
  // 200 and a span of 9.4, that is 180 / 9.4, or about 19.1.
  const double scale = r * 1.8 / span;
  // The model's pen writes into the same drawing while the clip is open, so whatever falls outside
  // the disc is cut off. Subtracting the scaled focus moves that point of the model to the origin.
  paint(Pen(p.svg, scale, Point{0, 0} - focus * scale));
  frame.endGroup();
  // Drawn after the clip is closed, so the rim keeps its full width and covers the cut edge of the
  // portrait.
  frame.outline(disc, rim, r * 0.1);
  frame.outline(shapeOf(ellipse({0, 0}, r * 0.96, r * 0.96, 64)), kWhite, r * 0.035);
  return p;
}

// Bubble letters: strokes round a skeleton, each letter its own colour.
struct Letter {
  // Each stroke is the middle line of a pen stroke, in letter units with the baseline at y = 0.
  // The visible letter is wider than these points, by the stroke's width.
  std::vector<Polyline> strokes;
  // How far the next letter is moved on, without the gap that drawTitle adds. It is set by hand,
  // so it must be changed along with the strokes.
  double width;
};

std::vector<Letter> titleLetters() {
  // A full ellipse centred at half height with a half height of 0.5, so round letters stand on the
  // baseline and reach y = 1, the same height as the small letters made of straight strokes.
  auto bowl = [](double cx) { return arc({cx, 0.5}, 0.42, 0.5, 0, 360, 40); };
  return {
      {{{{0, 0}, {0, 1.4}, {0.55, 0.62}, {1.1, 1.4}, {1.1, 0}}}, 1.1},                         // M
      {{bowl(0.42), {{0.86, 1.02}, {0.86, 0}}}, 0.86},                                         // a
      {{{{0, 1.5}, {0, 0}}, {{0.66, 1.0}, {0.04, 0.44}, {0.7, 0}}}, 0.7},                      // k
      {{joined({{0.06, 0.52}, {0.84, 0.52}}, arc({0.45, 0.5}, 0.4, 0.5, 0, 300, 36))}, 0.86},  // e
      {{bowl(0.42)}, 0.84},                                                                    // o
      {{{{0, 1.0}, {0.38, 0}, {0.76, 1.0}}}, 0.76},                                            // v
      {{joined({{0.06, 0.52}, {0.84, 0.52}}, arc({0.45, 0.5}, 0.4, 0.5, 0, 300, 36))}, 0.86},  // e
      {{{{0, 1.0}, {0, 0}}, arc({0.5, 0.5}, 0.5, 0.45, 180, 80, 16)}, 0.62},                   // r
  };
}

}  // namespace

// The table is built on the first call and lives until the program ends, so the returned reference
// may be kept. A new icon needs a painter above and an entry here; the painter receives the pen,
// the icon's size and the button's colour.
const StyleTable<IconPainter>& icons() {
  static const StyleTable<IconPainter> table("icon", {{"next", nextIcon},
                                                      {"skip", skipIcon},
                                                      {"home", homeIcon},
                                                      {"sound-on", soundOnIcon},
                                                      {"sound-low", soundLowIcon},
                                                      {"sound-off", soundOffIcon},
                                                      {"done", doneIcon},
                                                      {"play", playIcon},
                                                      {"unlock", unlockIcon},
                                                      {"cracks", cracksIcon},
                                                      {"pimples", pimplesIcon},
                                                      {"brows", browsIcon},
                                                      {"upper-lip", upperLipIcon},
                                                      {"lips", lipsIcon},
                                                      {"face-mask", faceMaskIcon},
                                                      {"again", againIcon},
                                                      {"models", modelsIcon},
                                                      {"grownups", grownupsIcon},
                                                      {"close", closeIcon},
                                                      {"voices", voicesIcon},
                                                      {"effects", effectsIcon},
                                                      {"music", musicIcon},
                                                      {"language", languageIcon},
                                                      {"looks", looksIcon},
                                                      {"back", backIcon},
                                                      {"left-hand", leftHandIcon},
                                                      {"little-fingers", littleFingersIcon}});
  return table;
}

Picture drawRoundButton(const std::string& name, std::string_view icon, Colour base,
                        double diameter) {
  // The lookup comes before the picture is made, and the button's name goes with it, so that a
  // message about an unknown icon can say which button asked for it.
  const IconPainter paint = icons().find(icon, "button " + name + ": ");
  Picture p{name, Svg(square(diameter), kSharp)};
  const Pen pen(p.svg);
  const double r = diameter / 2;
  buttonBase(pen, r, base);
  // The icon's size is 0.62 of the radius. For a button 200 across, r is 100 and s is 62, so the
  // plain arrow runs from about -37 to 40 and stays well inside the white rim.
  paint(pen, r * 0.62, base);
  return p;
}

Picture drawLookCard(const std::string& name, double width, double height, Colour rim) {
  Picture p{name, Svg(Bounds{-width / 2, -height / 2, width / 2, height / 2, false}, kSharp)};
  const Pen pen(p.svg);
  constexpr double kCorner = 22;
  pen.fill(shapeOf(roundedRect({0, -5}, width - 4, height - 8, kCorner, 8)), kBlack, 0.18);
  // The inset leaves just enough room for the rim. The card is raised by 2, its half height is
  // height / 2 - 5, and half of the 6 px rim adds 3, so the rim ends exactly at the top of the
  // picture. A thicker rim or a higher card would be cut off.
  const Shape card = shapeOf(roundedRect({0, 2}, width - 10, height - 10, kCorner, 8));
  pen.fill(card, kWhite);
  pen.outline(card, rim, 6);
  return p;
}

Picture drawPanel(const std::string& name, double width, double height, Colour rim, bool opaque) {
  Picture p{name, Svg(Bounds{-width / 2, -height / 2, width / 2, height / 2, false}, kSharp)};
  const Pen pen(p.svg);
  // The corners follow the shorter side, so wide and tall panels are equally round. The inner rim
  // uses r - 10, so the shorter side needs to be more than about 36 px.
  const double r = std::min(width, height) * 0.28;
  pen.fill(shapeOf(roundedRect({0, -8}, width - 8, height - 16, r, 10)), kBlack, 0.15);
  const Shape panel = shapeOf(roundedRect({0, 4}, width - 24, height - 24, r, 10));
  // Unless `opaque` is set, a little of what lies behind shows through: the panel goes from 0.95
  // at the top to 0.92 at the bottom. The rim is solid in both cases.
  pen.fill(panel, pen.linear({0, height / 2}, {0, -height / 2},
                             {{0, kWhite, opaque ? 1.0 : 0.95},
                              {1, lighter(rim, 0.75), opaque ? 1.0 : 0.92}}));
  pen.outline(panel, rim, 9);
  // The inner rim lies 10 px inside the panel's edge on each side, so its corner radius is 10
  // less. That keeps the two curves parallel round the corners.
  pen.outline(shapeOf(roundedRect({0, 4}, width - 44, height - 44, r - 10, 10)), kWhite, 4, 0.8);
  return p;
}

Picture drawHairThumbnail(const std::string& name, const Portrait& portrait, const Look& hair,
                          double diameter, const std::string& where) {
  // The hair on offer is passed in place of the portrait's own, while the dress stays the
  // portrait's. The disc shows model heights from 1.9 - 4.7 = -2.8 to 6.6, so it holds the whole
  // crown with some space above, and long hair runs out at the bottom.
  return thumbnail(name, diameter, hair.accent, {kFaceCentreX, 1.9}, 9.4, [&](const Pen& pen) {
    paintPortrait(pen, portrait, &hair, portrait.dress, where);
  });
}

Picture drawFigureThumbnail(const std::string& name, const Portrait& portrait, double diameter,
                            const std::string& where) {
  // Shows the portrait as it is, with its own hair and dress. The view reaches from y = -3.9 to
  // 5.3, lower than the hair thumbnail's, so more of the dress is seen.
  return thumbnail(
      name, diameter, portrait.hair.accent, {kFaceCentreX, 0.7}, 9.2,
      [&](const Pen& pen) { paintPortrait(pen, portrait, &portrait.hair, portrait.dress, where); });
}

Picture drawDressThumbnail(const std::string& name, const Portrait& portrait, const Look& dress,
                           double diameter, const std::string& where) {
  // No hair look is passed, and the view is moved down to heights from -6.5 to 0.1 at a closer
  // scale, so the dress fills the disc.
  return thumbnail(name, diameter, dress.colour, {kFaceCentreX, -3.2}, 6.6,
                   [&](const Pen& pen) { paintPortrait(pen, portrait, nullptr, dress, where); });
}

Picture drawLoadingTrack(const std::string& name, double width, double height) {
  Picture p{name, Svg(Bounds{-width / 2, -height / 2, width / 2, height / 2, false}, kSharp)};
  const Pen pen(p.svg);
  pen.fill(shapeOf(roundedRect({0, -6}, width - 4, height - 10, height / 2 - 5, 12)), kBlack, 0.15);
  // The radius is half of the shape's own height, height - 12, which makes the ends full half
  // circles. The shadow above follows the same rule with its own height.
  const Shape track = shapeOf(roundedRect({0, 2}, width - 12, height - 12, height / 2 - 6, 12));
  pen.fill(track, Colour{1, 1, 1}, 0.9);
  pen.outline(track, Colour{1, 0.62, 0.8}, 8);
  return p;
}

Picture drawLoadingFill(const std::string& name, double width, double height,
                        const std::vector<Colour>& colours) {
  Picture p{name, Svg(Bounds{-width / 2, -height / 2, width / 2, height / 2, false}, kSharp)};
  const Pen pen(p.svg);
  const Shape bar = shapeOf(roundedRect({0, 0}, width, height, height / 2, 12));
  // The stops are spread evenly from 0 to 1: three colours land at 0, 0.5 and 1. A single colour
  // makes `last` zero, so it is put at 0 directly instead of dividing zero by zero.
  std::vector<Stop> stops;
  const auto last = static_cast<double>(colours.size() - 1);
  for (std::size_t i = 0; i < colours.size(); ++i) {
    stops.push_back({colours.size() == 1 ? 0 : static_cast<double>(i) / last, colours[i]});
  }
  pen.fill(bar, pen.linear({-width / 2, 0}, {width / 2, 0}, stops));
  pen.fill(shapeOf(roundedRect({0, height * 0.2}, width - height * 0.6, height * 0.25,
                               height * 0.12, 8)),
           kWhite, 0.45);
  // The sparkles stand at 0.1, 0.26 and so on up to 0.9 of the width, so the row is centred on the
  // bar.
  for (int i = 0; i < 6; ++i) {
    pen.fill(
        shapeOf(sparkle({-width / 2 + width * (0.1 + 0.16 * i), -height * 0.05}, height * 0.22, 0)),
        kWhite, 0.8);
  }
  return p;
}

Picture drawTitle(const std::string& name, const std::vector<Colour>& colours) {
  const std::vector<Letter> letters = titleLetters();
  const double gap = 0.5, stroke = 0.4;
  double total = 0;
  // Each letter adds a gap, and the one after the last letter is taken off again. The widths add
  // up to 6.6 and the seven gaps to 3.5, so the word is 10.1 units long and the picture (10.1 +
  // 1.2) * 88, or about 994 px, wide.
  for (const Letter& l : letters) total += l.width + gap;
  total -= gap;
  const double unit = 88;  // canvas pixels per letter unit
  const double w = (total + 1.2) * unit, h = 2.9 * unit;
  Picture p{name, Svg(Bounds{-w / 2, -h / 2, w / 2, h / 2, false}, kSharp)};
  // This pen draws in letter units. Its origin is the left end of the baseline, placed so that the
  // middle of the word and the height 0.75, half of the tallest letter, fall in the centre of the
  // picture.
  const Pen pen(p.svg, unit, {-total * unit / 2, -0.75 * unit});
  double x = 0;
  std::vector<std::pair<Polyline, Colour>> placed;
  // The strokes are moved to their places once and kept with their colours, because the passes
  // below go over them several times. Colours repeat when there are fewer than letters, and at
  // least one is needed for the remainder to be defined.
  for (std::size_t i = 0; i < letters.size(); ++i) {
    const Transform t = Transform::translate({x, 0});
    for (const Polyline& s : letters[i].strokes)
      placed.push_back({transformed(s, t), colours[i % colours.size()]});
    x += letters[i].width + gap;
  }
  // Shadow, dark outline, white rim, colour, shine: each pass over every letter.
  for (const auto& [l, c] : placed)
    pen.stroke(transformed(l, Transform::translate({0.06, -0.1})), darker(c, 0.6), stroke + 0.3,
               0.35);
  // The strokes lie on each other with widths 0.66, 0.54 and 0.4, so 0.06 of dark edge and 0.07 of
  // white rim remain visible on each side. Finishing one layer for the whole word first keeps a
  // letter's dark edge from covering its neighbour's colour.
  for (const auto& [l, c] : placed) pen.stroke(l, darker(c, 0.45), stroke + 0.26);
  for (const auto& [l, c] : placed) pen.stroke(l, kWhite, stroke + 0.14);
  for (const auto& [l, c] : placed) pen.stroke(l, c, stroke);
  for (const auto& [l, c] : placed)
    pen.stroke(transformed(l, Transform::translate({-0.05, 0.07})), lighter(c, 0.55), stroke * 0.3,
               0.7);
  // A heart and sparkles round the word.
  pen.fillOutlined(shapeOf(heart({total + 0.25, 1.75}, 0.55)), Colour{1, 0.35, 0.6}, kWhite, 0.07);
  for (Point s : {Point{-0.45, 1.65}, Point{total * 0.42, 1.95}, Point{total * 0.78, -0.45},
                  Point{-0.2, -0.35}}) {
    pen.fill(shapeOf(sparkle(s, 0.26, 0)), Colour{1, 0.92, 0.45});
  }
  return p;
}

void paintMirror(Svg& svg, Point centre, double r, const Portrait& portrait,
                 const std::string& where) {
  // Draws into a picture the caller owns, so the mirror can be part of a larger scene. This pen
  // works in the caller's units with its origin at `centre`; the caller must leave room for the
  // shadow, which reaches 1.06 r below it.
  const Pen frame(svg, 1, centre);
  const Shape glass = shapeOf(ellipse({0, 0}, r * 0.86, r * 0.86, 72));
  frame.fill(shapeOf(ellipse({0, -r * 0.04}, r * 1.02, r * 1.02, 72)), kBlack, 0.16);
  frame.fill(shapeOf(ellipse({0, 0}, r, r, 72)),
             frame.radial({-r * 0.3, r * 0.3}, r * 1.3,
                          {{0, Colour{1, 0.88, 0.55}}, {1, Colour{0.93, 0.62, 0.3}}}));
  frame.fill(glass, frame.radial({0, r * 0.4}, r * 1.1,
                                 {{0, Colour{0.95, 0.92, 1}}, {1, Colour{0.8, 0.75, 0.98}}}));
  frame.beginClipped(glass);
  // The glass is 1.72 r wide and takes 9.2 model units. The next line shifts the model so that the
  // height 0.3 on the face's centre line falls in the middle of the glass.
  const double scale = r * 1.72 / 9.2;
  const Pen model(svg, scale, centre - Point{kFaceCentreX, 0.3} * scale);
  paintPortrait(model, portrait, &portrait.hair, portrait.dress, where);
  frame.endGroup();
  // The thin ring follows the end of the clip, so it lies over the portrait's cut edge instead of
  // being clipped with it.
  frame.outline(glass, Colour{0.85, 0.55, 0.25}, r * 0.03);
  // Twelve bulbs, 30 degrees apart from the top. Their centres at 0.93 r lie midway between the
  // glass at 0.86 r and the frame's edge at r, and a radius of 0.07 r makes each one just fill
  // that band.
  for (int i = 0; i < 12; ++i) {
    const Point b = direction(90 + 30.0 * i) * (r * 0.93);
    frame.fill(shapeOf(ellipse(b, r * 0.07, r * 0.07, 20)), Colour{1, 0.98, 0.85});
    frame.outline(shapeOf(ellipse(b, r * 0.07, r * 0.07, 20)), Colour{0.9, 0.6, 0.3}, r * 0.012);
  }
  frame.fill(shapeOf(sparkle({r * 0.62, r * 0.62}, r * 0.16, 0)), kWhite);
}

Picture drawMirrorPortrait(const std::string& name, const Portrait& portrait, double diameter,
                           const std::string& where) {
  // The 12 percent of extra canvas puts the edge at 1.12 r, which holds the frame and the shadow
  // below it.
  Picture p{name, Svg(square(diameter * 1.12), kSharp)};
  paintMirror(p.svg, {0, 0}, diameter / 2, portrait, where);
  return p;
}

std::vector<FramePiece> drawPhotoFrame(const std::string& name, Colour colour, Colour accent) {
  const double w = 1080, h = 1920;
  // The window: 40 px of frame at the sides, less at the top than along the bottom.
  const double side = w / 2 - 40, top = h / 2 - kPhotoFrameTop, bottom = -h / 2 + kPhotoFrameBottom;
  const double round = 40;
  // Top and bottom margins differ, so the window is centred on the mean of its two edges and not
  // on the origin.
  const Ring window = roundedRect({0, (top + bottom) / 2}, 2 * side, top - bottom, round, 10);
  auto draw = [&](const Pen& pen) {
    // The window is the second ring of the shape and so a hole: the photo behind shows through it,
    // and only the frame is filled.
    Shape frame{{roundedRect({0, 0}, w, h, 4, 2), window}};
    pen.fill(frame, pen.linear({0, h / 2}, {0, -h / 2}, {{0, kWhite}, {1, lighter(colour, 0.7)}}));
    pen.outline(shapeOf(window), colour, 10);
    // Hearts and stars along the bottom band and in the corners.
    for (int i = 0; i < 7; ++i) {
      const Point c{-390.0 + 130 * i, -h / 2 + 45};
      if (i % 2 == 0) {
        pen.fillOutlined(shapeOf(heart(c, 50)), accent, kWhite, 5);
      } else {
        pen.fillOutlined(shapeOf(star(c, 26, 12, 5)), colour, kWhite, 5);
      }
    }
    for (Point c : {Point{-w / 2 + 45, h / 2 - 45}, Point{w / 2 - 45, h / 2 - 45}}) {
      pen.fillOutlined(shapeOf(star(c, 38, 17, 5)), accent, kWhite, 6);
    }
  };
  // Each piece shows its part of the one drawing. The corners hold the window's round corners;
  // the bands and sides reach 5 px into the window, over the outline's inner half, and 2 px
  // into the corners, so no seam shows where they meet.
  const double cornerX = side - round, cornerTop = top - round, cornerBottom = bottom + round;
  const double inside = 5, seam = 2;
  struct Cut {
    const char* suffix;
    Bounds bounds;
    // The signs of `anchor` tell which edge or corner of the screen a piece belongs to: {-1, 1} is
    // the top left. `stretch` is 1 along the direction in which a band or side runs, and zero for
    // the corners, whose round shape must keep its proportions.
    Point anchor, stretch;
  };
  // With `side` at 500 and a radius of 40, the corners begin at x = 460 and are 80 px wide. The
  // top and bottom bands run from -462 to 462, which gives the overlap of 2 px at each end.
  const Cut cuts[] = {
      {"top-left", {-w / 2, cornerTop, -cornerX, h / 2, false}, {-1, 1}, {0, 0}},
      {"top-right", {cornerX, cornerTop, w / 2, h / 2, false}, {1, 1}, {0, 0}},
      {"bottom-left", {-w / 2, -h / 2, -cornerX, cornerBottom, false}, {-1, -1}, {0, 0}},
      {"bottom-right", {cornerX, -h / 2, w / 2, cornerBottom, false}, {1, -1}, {0, 0}},
      {"top", {-cornerX - seam, top - inside, cornerX + seam, h / 2, false}, {0, 1}, {1, 0}},
      {"bottom",
       {-cornerX - seam, -h / 2, cornerX + seam, bottom + inside, false},
       {0, -1},
       {1, 0}},
      {"left",
       {-w / 2, cornerBottom - seam, -side + inside, cornerTop + seam, false},
       {-1, 0},
       {0, 1}},
      {"right",
       {side - inside, cornerBottom - seam, w / 2, cornerTop + seam, false},
       {1, 0},
       {0, 1}},
  };
  std::vector<FramePiece> pieces;
  for (const Cut& cut : cuts) {
    // The whole frame is drawn again for each piece, and the bounds alone decide which part shows.
    // All pieces share one set of coordinates, so lines and gradients agree where they meet.
    Picture p{name + "-" + cut.suffix, Svg(cut.bounds, 1)};
    draw(Pen(p.svg));
    pieces.push_back({std::move(p), cut.anchor, cut.stretch});
  }
  return pieces;
}

Picture drawSwitch(const std::string& name, bool on, double width) {
  const double h = width * 0.52;
  Picture p{name, Svg(Bounds{-width / 2, -h / 2, width / 2, h / 2, false}, kSharp)};
  const Pen pen(p.svg);
  const Colour track = on ? Colour{0.24, 0.8, 0.42} : Colour{0.78, 0.74, 0.86};
  pen.fill(shapeOf(roundedRect({0, -4}, width - 8, h - 10, (h - 10) / 2, 16)), kBlack, 0.15);
  pen.fillOutlined(shapeOf(roundedRect({0, 2}, width - 10, h - 12, (h - 12) / 2, 16)), track,
                   darker(track, 0.2), 4);
  const double knob = h * 0.38;
  // The knob sits half the picture's height away from the end, close to the centre of the track's
  // round end, so the margin round it is nearly even. At a width of 200 the height is 104 and the
  // knob moves between x = -48 and x = 48.
  const Point at{on ? width / 2 - h / 2 : -width / 2 + h / 2, 2};
  pen.fill(shapeOf(ellipse(at + Point{0, -4}, knob, knob, 40)), kBlack, 0.18);
  pen.fillOutlined(shapeOf(ellipse(at, knob, knob, 40)), kWhite, darker(track, 0.1), 3);
  return p;
}

Picture drawGateKey(const std::string& name, double size, Colour rim) {
  Picture p{name, Svg(square(size), kSharp)};
  const Pen pen(p.svg);
  const double r = size * 0.22;
  // The key's face is left blank; only its shadow, body and rim are drawn, all in shares of
  // `size`.
  pen.fill(shapeOf(roundedRect({0, -size * 0.04}, size * 0.94, size * 0.94, r, 10)), kBlack, 0.16);
  const Shape key = shapeOf(roundedRect({0, size * 0.01}, size * 0.92, size * 0.92, r, 10));
  pen.fill(key, pen.linear({0, size / 2}, {0, -size / 2}, {{0, kWhite}, {1, lighter(rim, 0.7)}}));
  pen.outline(key, rim, size * 0.035);
  return p;
}

Picture drawRoundMark(const std::string& name, bool filled, double diameter, Colour colour) {
  Picture p{name, Svg(square(diameter), kSharp)};
  const Pen pen(p.svg);
  const double r = diameter / 2;
  // The filled disc reaches 0.92 r. The empty ring is centred on 0.8 r with a width of 0.2 r and
  // so reaches 0.9 r, which keeps the two marks almost the same size when one replaces the other.
  if (filled) {
    pen.fill(shapeOf(ellipse({0, 0}, r * 0.92, r * 0.92, 40)), colour);
  } else {
    pen.outline(shapeOf(ellipse({0, 0}, r * 0.8, r * 0.8, 40)), colour, r * 0.2);
  }
  return p;
}

// `card` is the centre of the photo card, while `picture` holds the width and height of the photo
// and not a position. The card is 18 px larger than the photo in both directions, which leaves a
// border of 9 px on each side.
Picture drawNotePanel(const std::string& name, double width, double height, Point card,
                      Point picture) {
  const Colour violet{0.61, 0.36, 0.96};
  Picture p = drawPanel(name, width, height, violet);
  const Pen pen(p.svg);
  // The photo card: a soft shadow, white, a thin violet rim, room for the picture.
  const double cw = picture.x + 18, ch = picture.y + 18;
  pen.fill(shapeOf(roundedRect(card + Point{4, -8}, cw, ch, 12, 8)), kBlack, 0.18);
  pen.fillOutlined(shapeOf(roundedRect(card, cw, ch, 12, 8)), kWhite, lighter(violet, 0.4), 4);
  // The camera badge on its lower right corner: a picture was taken.
  const Point c = card + Point{cw * 0.5 - 6, -ch * 0.5 + 10};
  const double s = 26;
  pen.fill(shapeOf(ellipse(c + Point{0, -4}, s * 1.45, s * 1.45, 40)), kBlack, 0.15);
  pen.fillOutlined(shapeOf(ellipse(c, s * 1.4, s * 1.4, 40)), Colour{1, 0.36, 0.62}, kWhite, 5);
  // The camera is built from the body, the small hump on its upper left and then the lens. The
  // lens takes the badge's pink, so it reads as a hole in the white body.
  pen.fill(shapeOf(roundedRect(c + Point{0, -2}, s * 1.5, s * 1.05, s * 0.25, 6)), kWhite);
  pen.fill(shapeOf(roundedRect(c + Point{-s * 0.35, s * 0.6}, s * 0.5, s * 0.3, s * 0.1, 4)),
           kWhite);
  pen.fill(shapeOf(ellipse(c + Point{0, -2}, s * 0.36, s * 0.36, 24)), Colour{1, 0.36, 0.62});
  return p;
}

Picture drawStampDab(const std::string& name) {
  Picture p{name, Svg(square(1.0), 128)};
  const Pen pen(p.svg);
  // White all over, with only the opacity changing: solid up to kDabSolidShare of the radius, then
  // fading to nothing at the edge. Stamps laid over each other therefore blend without a hard
  // outline.
  pen.fill(shapeOf(ellipse({0, 0}, 0.5, 0.5, 64)),
           pen.radial({0, 0}, 0.5, {{0, kWhite}, {kDabSolidShare, kWhite}, {1, kWhite, 0}}));
  return p;
}

Picture drawLensTray(const std::string& name, Colour colour) {
  const double well = 0.37 * kLensInTrayScale;
  // The tray's size follows from the wells: they lie kLensWellX to each side of the middle, with
  // 0.12 left beyond them and 0.1 above and below. The extra 0.08 under the tray in the bounds
  // holds the shadow, which reaches 0.065 lower than the tray.
  const double halfWidth = kLensWellX + well + 0.12, halfHeight = well + 0.1;
  Picture p{name, Svg(Bounds{-halfWidth - 0.04, -halfHeight - 0.08, halfWidth + 0.04,
                             halfHeight + 0.04, false},
                      220)};
  const Pen pen(p.svg);
  pen.fill(shapeOf(roundedRect({0.02, -0.05}, 2 * halfWidth + 0.04, 2 * halfHeight + 0.03, 0.5)),
           kBlack, 0.18);
  const Shape tray = shapeOf(roundedRect({0, 0}, 2 * halfWidth, 2 * halfHeight, 0.5));
  pen.fill(tray, pen.linear({0, halfHeight}, {0, -halfHeight},
                            {{0, kWhite}, {1, lighter(colour, 0.65)}}));
  pen.outline(tray, colour, 0.035);
  for (double x : {-kLensWellX, kLensWellX}) {
    pen.fillOutlined(shapeOf(ellipse({x, 0}, well, well, 40)), lighter(colour, 0.8),
                     lighter(colour, 0.3), 0.025);
  }
  pen.fill(shapeOf(sparkle({0, halfHeight - 0.2}, 0.1, 0)), colour, 0.9);
  return p;
}

Picture drawHintGlow(const std::string& name, double diameter) {
  const double r = diameter / 2;
  Picture p{name, Svg(Bounds{-r, -r, r, r, false}, 1.0)};
  const Colour gold{1, 0.78, 0.18}, warm{1, 0.95, 0.7};
  // The middle is clear up to 0.62 of the radius, so the glow does not cover what it surrounds. It
  // is brightest at 0.72 and gone at the edge: at a diameter of 100, clear within 31 px and
  // brightest at 36.
  p.svg.fill(
      shapeOf(ellipse({0, 0}, r, r, 72)),
      p.svg.radial(
          {0, 0}, r,
          {{0, gold, 0}, {0.62, gold, 0}, {0.72, warm, 1}, {0.82, gold, 0.85}, {1, gold, 0}}));
  return p;
}

Picture drawTickBadge(const std::string& name, double diameter) {
  const double r = diameter / 2;
  // The bounds go 10 percent past the radius because the white rim reaches 1.06 r and the lowered
  // shadow 1.08 r.
  Picture p{name, Svg(Bounds{-r * 1.1, -r * 1.1, r * 1.1, r * 1.1, false}, 1.25)};
  p.svg.fill(shapeOf(ellipse({r * 0.04, -r * 0.08}, r, r, 48)), kBlack, 0.18);
  p.svg.fillOutlined(shapeOf(ellipse({0, 0}, r, r, 48)), hex(Colour{0.24, 0.8, 0.42}), kWhite,
                     r * 0.12);
  p.svg.stroke({Point{-0.45, 0.02} * r, Point{-0.12, -0.32} * r, Point{0.5, 0.36} * r}, kWhite,
               r * 0.24);
  return p;
}

Picture drawChoiceHint(const std::string& name) {
  Picture p{name, Svg(Bounds{-0.62, -0.66, 0.62, 0.62, false}, 220)};
  const Pen pen(p.svg);
  const Colour line{0.55, 0.33, 0.85}, fill{1, 0.86, 0.3};
  // A big friendly arrow pointing down at the buttons, with a glow and sparkles.
  pen.fill(shapeOf(ellipse({0, -0.5}, 0.22, 0.1, 24)), Colour{1, 0.95, 0.6}, 0.7);
  const Shape arrow = shapeOf(Ring{{-0.17, 0.5},
                                   {0.17, 0.5},
                                   {0.17, 0.02},
                                   {0.38, 0.02},
                                   {0, -0.5},
                                   {-0.38, 0.02},
                                   {-0.17, 0.02}});
  // The shadow uses the same points as the arrow, moved slightly right and down, so the two stay
  // alike if the arrow's shape is changed.
  pen.fill(transformed(arrow, Transform::translate({0.02, -0.04})), line, 0.3);
  pen.fillOutlined(arrow, pen.linear({0, 0.5}, {0, -0.5}, {{0, lighter(fill, 0.4)}, {1, fill}}),
                   line, 0.05);
  pen.stroke({{-0.07, 0.42}, {-0.07, 0.08}}, kWhite, 0.045, 0.8);
  for (Point s : {Point{0.42, -0.22}, Point{-0.45, -0.28}, Point{0.46, 0.44}}) {
    pen.fill(shapeOf(sparkle(s, 0.12, 0)), Colour{1, 0.6, 0.8});
  }
  return p;
}

Picture drawConfettiPiece(const std::string& name) {
  Picture p{name, Svg(square(1.0), 32)};
  const Pen pen(p.svg);
  pen.fill(shapeOf(roundedRect({0, 0}, 0.8, 0.8, 0.2)), kWhite);
  return p;
}

Picture drawSparkleRing(const std::string& name) {
  Picture p{name, Svg(Bounds{-3.0, -4.4, 3.0, 4.4, false}, 120)};
  const Pen pen(p.svg);
  // Places are spaced by equal angles from the top, round an ellipse 2.55 wide and 4.0 high from
  // its centre. Sparkles and stars take turns, and an even count lets that pattern close. Each
  // third mark is large; the top one reaches 4.0 + 0.26 = 4.26, inside the bound of 4.4.
  for (int i = 0; i < 22; ++i) {
    const double a = 90 + 360.0 * i / 22;
    const Point c =
        Point{std::cos(a * 3.14159265 / 180) * 2.55, std::sin(a * 3.14159265 / 180) * 4.0};
    const double s = i % 3 == 0 ? 0.26 : 0.15;
    if (i % 2 == 0) {
      pen.fill(shapeOf(sparkle(c, s, 0)), Colour{1, 0.93, 0.5});
    } else {
      pen.fillOutlined(shapeOf(star(c, s * 0.9, s * 0.4, 5)), Colour{1, 0.6, 0.8}, kWhite, 0.03);
    }
  }
  return p;
}

}  // namespace makeover::content
