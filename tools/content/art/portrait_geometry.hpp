#pragma once
// Where the parts of a portrait lie, in the model's frame (model units, y up). The eye
// positions are fixed by the game's zooms; everything else is laid out around them. Eye parts
// are drawn in an eye's own frame (u towards the outer corner, v up) and mapped onto either
// eye, the left one mirrored.

#include "geometry.hpp"
#include "makeup/core/scene_layout.hpp"

namespace makeover::content {

// The eye centres the game's zoom positions frame.
inline constexpr Point kRightEyeCentre{makeover::kRightEyeCentre.x, makeover::kRightEyeCentre.y};
inline constexpr Point kLeftEyeCentre{makeover::kLeftEyeCentre.x, makeover::kLeftEyeCentre.y};
// The face is centred between the eyes.
inline constexpr double kFaceCentreX = (kRightEyeCentre.x + kLeftEyeCentre.x) / 2;
// The gentle outline of the face, hair and clothes.
inline constexpr double kPortraitLine = 0.035;

// A point `dx` across from the face's centre line, at height y.
constexpr Point fromFaceCentre(double dx, double y) {
  return {kFaceCentreX + dx, y};
}

enum class Side { Right, Left };

struct EyeFrame {
  Point centre;
  double mirror = 1;  // -1 for the left eye: its outer corner is towards -x
  Point toModel(Point uv) const { return {centre.x + mirror * uv.x, centre.y + uv.y}; }
  Polyline toModel(const Polyline& line) const;
  Shape toModel(const Shape& shape) const;
};

EyeFrame eyeFrame(Side side);

// The eye's own frame: the opening between the lids, from the inner to the outer corner.
namespace eye {
inline constexpr double kIrisRadius = 0.30;
Point innerCorner();
Point outerCorner();
Polyline upperLid();        // inner to outer corner
Polyline lowerLid();        // inner to outer corner
Polyline crease();          // the top of the lid, under the brow bone; inner to outer
Polyline browLine();        // inner to outer end
Polyline browBoneLine();    // the middle of the band between the crease and the brow
Polyline lowerShadeEdge();  // below the lower lid; inner to outer
Ring opening();
Ring brow();
}  // namespace eye

// Face parts in the model's frame.
namespace face {
// Where her portrait is meant to end below, the ending's picture showing her down to here; her
// body and dresses are drawn on down to kBustBottom, so that no screen, however tall, nor the
// scene that shows her highest (the foundation's) shows where they stop.
inline constexpr double kBustCut = -6.5;
inline constexpr double kBustBottom = -7.7;
Ring outline();
Ring ear(Side side);
Polyline upperLipEdge();  // corner to corner
Polyline mouthLine();     // corner to corner, between the lips
Polyline lowerLipEdge();  // corner to corner
Ring lips();
Ring upperLip();
Ring lowerLip();
Point noseTip();
Polyline noseSide(Side side);  // along the side of the nose, top to bottom
Polyline noseRidge();          // top to the tip
Point cheek(Side side);
Ring neckAndShoulders();
}  // namespace face

}  // namespace makeover::content
