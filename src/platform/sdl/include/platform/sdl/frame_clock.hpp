#pragma once
#include "platform/sdl/backend_only.hpp"
// How many fixed steps of 1/60 s the real time owes the game at each platform frame. After a
// stall (a window being dragged, a slow machine) at most kMostStepsPerFrame run and the rest is
// forgiven, so the game slows down for a moment instead of stuttering to catch up.

namespace engine::sdl {

class FrameClock {
 public:
  static constexpr int kMostStepsPerFrame = 4;

  // `now` in seconds from any fixed origin; the first call starts the clock and owes one step.
  int stepsDue(double now);
  // How long until the next step is owed.
  double secondsToNextStep(double now) const;

 private:
  bool started_ = false;
  double nextStepAt_ = 0;
};

}  // namespace engine::sdl
