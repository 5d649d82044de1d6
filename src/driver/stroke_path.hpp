#pragma once
// The path of a finger stroke: the order in which it visits points, and the smooth curve
// through them sampled once per frame at a finger's pace.

#include <vector>

#include "platform/math.hpp"

namespace makeover::driver {

// The points in the order a finger starting at `start` takes them: always the nearest one
// not yet visited.
std::vector<engine::Vec2> nearestFirstTour(engine::Vec2 start, std::vector<engine::Vec2> points);

// Where the finger is at each frame while it moves at `unitsPerSecond` along a smooth curve
// (centripetal Catmull-Rom, which neither loops nor cusps) from `start` through every point in
// order. The last sample is the last point; no sample is further than half a frame's travel
// from any point it passes.
std::vector<engine::Vec2> strokeSamples(engine::Vec2 start,
                                        const std::vector<engine::Vec2>& through,
                                        float unitsPerSecond, double frameSeconds);

}  // namespace makeover::driver
