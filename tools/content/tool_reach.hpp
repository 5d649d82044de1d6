#pragma once
// A child holds a tool by its handle and paints with its tip, which sits some way up and to
// the left of her finger (to the right for a left hand, the tool mirrored). A dot is of use only
// where the tip can go while that finger stays on the screen, on every phone shape the game is
// played on, with either hand: a dot beyond leaves its step unfinished. The builder lays dots
// out within that reach and checks every step's dots.

#include <string>
#include <vector>

#include "geometry.hpp"
#include "platform/camera.hpp"
#include "tool_passage.hpp"

namespace makeover::content {

// The portrait phone shapes every layout is checked on: 9:16, 19.5:9 and 20:9.
inline constexpr engine::Screen kPhoneShapes[] = {{1080, 1920}, {1170, 2532}, {1080, 2400}};

// Where a finger holds a tool, from the tool's origin: on the line from its tip through the
// middle of its drawing, half-way from that middle to the far end.
Point handleAt(Point tipAt, Point grabAt);

// Where the tip's centre can go on every phone shape, the finger a little inside the edges,
// held by a right hand or, the tool mirrored, by a left one: where both reach.
Bounds fingerReach(Point tipAt, Point grabAt);

struct ToolReach {
  std::string where;  // "file: path (tool)", for messages
  Point tipAt;        // from the tool's origin, in the world's units, for a right hand
  Point grabAt;       // the middle of its drawing, from the tool's origin, for a right hand
  double tipRadius = 0;
  ModelPose pose;  // the model's while the tool works
  std::string dotName;
  std::vector<Point> dots;  // in the model's frame
  double dotRadius = 0;     // in the model's units
};

// Whether the tip reaches that dot with either hand (with the smaller of its two sizes).
bool tipReaches(const ToolReach& reach, Point dot);
// Throws ContentError naming the tool and the first of its dots out of reach.
void checkToolReach(const ToolReach& reach);

}  // namespace makeover::content
