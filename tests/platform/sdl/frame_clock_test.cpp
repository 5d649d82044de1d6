#include "platform/sdl/frame_clock.hpp"

#include <gtest/gtest.h>

#include "platform/runtime.hpp"

namespace {

constexpr double kStep = engine::Runtime::kFrameSeconds;

TEST(FrameClock, RealTimeOwesWholeStepsAndAStallIsForgiven) {
  engine::sdl::FrameClock clock;
  struct Tick {
    double at;  // seconds
    int steps;
  };
  const Tick ticks[] = {
      {100.0, 1},                // the first frame runs a step at once
      {100.0 + 0.5 * kStep, 0},  // too early for the next
      {100.0 + 1.0 * kStep, 1},
      {100.0 + 3.5 * kStep, 2},  // behind by two
      {100.0 + 10.0, 4},         // a stall: at most four, the rest forgiven
      {100.0 + 10.0 + 0.9 * kStep, 0},
      {100.0 + 10.0 + 1.0 * kStep, 1},  // back on the beat
  };
  for (const Tick& t : ticks) EXPECT_EQ(clock.stepsDue(t.at), t.steps) << "at " << t.at;
  EXPECT_NEAR(clock.secondsToNextStep(100.0 + 10.0 + 1.5 * kStep), 0.5 * kStep, 1e-9);
}

}  // namespace
