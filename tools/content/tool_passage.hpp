#pragma once
// Tools must paint only where the child drags them. A tool slides into its slot, waits there
// and later slides out on its own; on none of these passages may its tip touch a dot that can
// take a stamp, or paint would appear before the child has touched anything. The builder checks
// every passage of every tool against the dots enabled at the time, with the model in each pose
// it can take meanwhile.

#include <string>
#include <vector>

#include "geometry.hpp"

namespace makeover::content {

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
  std::string where;    // "file: path (tool)", for messages
  std::string passage;  // "on its way into the slot"
  Point from, to;       // the tip's world positions at the passage's ends
  double tipRadius = 0;
  std::vector<PoseSpan> poses;
  std::string dotName;
  std::vector<Point> dots;  // in the model's frame
  double dotRadius = 0;     // in model units
};

// Throws ContentError naming the tool, the passage and the first dot its tip would touch.
void checkToolPassage(const ToolPassage& passage);

}  // namespace makeover::content
