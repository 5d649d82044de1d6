#pragma once
// The wall clock as a play record sees it: the recording one tells the recorder each time it
// was read (RecordingWallClock); the one of a play given again answers each reading with the
// time the recorded play read (ReplayedWallClock).

#include <chrono>

#include "platform/recorded_answers.hpp"
#include "platform/services/wall_clock.hpp"

namespace engine {

class PlayRecorder;

inline constexpr std::string_view kClockQuestion = "clock";

class RecordingWallClock final : public WallClock {
 public:
  explicit RecordingWallClock(WallClock& clock) : clock_(clock) {}
  void recordInto(PlayRecorder* recorder) { recorder_ = recorder; }
  std::chrono::sys_seconds nowLocal() const override;

 private:
  WallClock& clock_;
  PlayRecorder* recorder_ = nullptr;
};

class ReplayedWallClock final : public WallClock {
 public:
  // Reads before the play begins, or that the record does not hold, give `otherwise`.
  ReplayedWallClock(RecordedAnswers& answers, std::chrono::sys_seconds otherwise)
      : answers_(answers), otherwise_(otherwise) {}
  std::chrono::sys_seconds nowLocal() const override;

 private:
  RecordedAnswers& answers_;
  std::chrono::sys_seconds otherwise_;
};

}  // namespace engine
