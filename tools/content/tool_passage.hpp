#pragma once
// Tools must paint only where the child drags them. A tool slides into its slot, waits there
// and later slides out on its own; on none of these passages may its tip touch a dot that can
// take a stamp, or paint would appear before the child has touched anything. The builder checks
// every passage of every tool against the dots enabled at the time, with the model in each pose
// it can take meanwhile, however the child holds the tools.

#include <string>
#include <vector>

#include "geometry.hpp"

namespace makeover::content {

// How a child may hold the tools, as the parents' switches set it: a left hand mirrors every
// tool across the screen's upright middle, little fingers make every tip half as large again
// (src/game/flow/tool_side.hpp).
struct Holding {
  bool leftHand = false;
  bool littleFingers = false;

  // A tool's world point, or an offset within a tool, as this holding places it.
  Point place(Point rightHanded) const {
    return leftHand ? Point{-rightHanded.x, rightHanded.y} : rightHanded;
  }
  double tipRadius(double rightHanded) const;
  std::string said() const;  // " (left hand, little fingers)", for messages
};
inline constexpr Holding kHoldings[] = {{false, false}, {false, true}, {true, false}, {true, true}};

// Where the model's frame lies in the world: its origin and its uniform scale.
struct ModelPose {
  Point at;
  double scale = 1;
};

// The model moves between two poses while the tool passes: any pose between them counts.
struct PoseSpan {
  ModelPose from, to;
};

struct ToolPassage {
  std::string where;     // "file: path (tool)", for messages
  std::string passage;   // "on its way into the slot"
  Point from, to;        // the tip's world positions at the passage's ends, for a right hand
  double tipRadius = 0;  // as the scene file has it
  std::vector<PoseSpan> poses;
  std::string dotName;
  std::vector<Point> dots;  // in the model's frame
  double dotRadius = 0;     // in model units
};

// Throws ContentError naming the tool, the passage, the first dot its tip would touch and the
// holding it would touch it with.
void checkToolPassage(const ToolPassage& passage);

}  // namespace makeover::content
