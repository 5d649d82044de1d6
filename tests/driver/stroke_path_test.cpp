// The finger's path through a tool's targets.

#include <gtest/gtest.h>

#include <cmath>

#include "driver/stroke_path.hpp"

namespace driver_tests {
namespace {

using engine::Vec2;
using makeover::driver::nearestFirstTour;
using makeover::driver::strokeSamples;

float distance(Vec2 a, Vec2 b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

TEST(StrokePath, TheTourAlwaysTakesTheNearestPointLeft) {
  // From (0,0) the nearest is (1,0). From there (3,1) is about 2.24 away and (-2,0) is 3, so
  // (-2,0) falls to last although it was second nearest to the start.
  const std::vector<Vec2> tour = nearestFirstTour({0, 0}, {{5, 0}, {1, 0}, {-2, 0}, {3, 1}});
  EXPECT_EQ(tour, (std::vector<Vec2>{{1, 0}, {3, 1}, {5, 0}, {-2, 0}}));
}

TEST(StrokePath, SamplesMoveAtTheFingersPaceAndPassCloseToEveryPoint) {
  const float speed = 5;
  const double dt = 1.0 / 60;
  const float spacing = speed * static_cast<float>(dt);
  // The repeated (0,1) makes a leg of zero length, which must not break the sampling.
  const std::vector<Vec2> through = {{-1, 1}, {-0.5f, 1.4f}, {0, 1}, {0, 1}, {2, -2}, {1, 1.2f}};
  const std::vector<Vec2> samples = strokeSamples({1, -1.36f}, through, speed, dt);
  ASSERT_FALSE(samples.empty());
  EXPECT_EQ(samples.back(), through.back());
  for (std::size_t i = 1; i < samples.size(); ++i) {
    EXPECT_LE(distance(samples[i - 1], samples[i]), spacing * 1.001f) << i;
  }
  for (Vec2 p : through) {
    float nearest = 1e9f;
    for (Vec2 s : samples) nearest = std::min(nearest, distance(p, s));
    // Samples lie one step apart, 5/60 or about 0.083, so a point on the path is at most half a
    // step from one of them.
    EXPECT_LE(nearest, spacing / 2 + 1e-4f) << p.x << ", " << p.y;
  }
}

TEST(StrokePath, NoPointsLeavesTheFingerWhereItIs) {
  EXPECT_EQ(strokeSamples({1, 2}, {}, 5, 1.0 / 60), (std::vector<Vec2>{{1, 2}}));
  // A target equal to the start adds no second sample.
  EXPECT_EQ(strokeSamples({1, 2}, {{1, 2}}, 5, 1.0 / 60), (std::vector<Vec2>{{1, 2}}));
}

}  // namespace
}  // namespace driver_tests
