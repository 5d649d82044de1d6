/*
 * Keeps the time at which the next step falls due and moves it on as steps are handed out.
 */
#include "platform/sdl/frame_clock.hpp"

#include <algorithm>
#include <cmath>

#include "platform/runtime.hpp"

namespace engine::sdl {

int FrameClock::stepsDue(double now) {
  if (!started_) {
    started_ = true;
    nextStepAt_ = now;
  }
  if (now < nextStepAt_) return 0;
  // Late by 2.5 steps: 3 run and the next is due in half a step. Late by 10: 4 run, the next a
  // full step from now.
  const double behind = std::floor((now - nextStepAt_) / Runtime::kFrameSeconds) + 1;
  const int steps = static_cast<int>(std::min<double>(behind, kMostStepsPerFrame));
  nextStepAt_ = behind > kMostStepsPerFrame ? now + Runtime::kFrameSeconds
                                            : nextStepAt_ + steps * Runtime::kFrameSeconds;
  return steps;
}

double FrameClock::secondsToNextStep(double now) const {
  return std::max(0.0, nextStepAt_ - now);
}

}  // namespace engine::sdl
