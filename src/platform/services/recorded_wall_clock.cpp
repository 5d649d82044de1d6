/*
 * One clock passes on the local time and records it as text under kClockQuestion; the other
 * answers from such a record.
 */
#include "platform/services/recorded_wall_clock.hpp"

#include <string>

#include "platform/play_recorder.hpp"

namespace engine {

std::chrono::sys_seconds RecordingWallClock::nowLocal() const {
  const std::chrono::sys_seconds now = clock_.nowLocal();
  if (recorder_) recorder_->answer(kClockQuestion, dateTimeText(now));
  return now;
}

std::chrono::sys_seconds ReplayedWallClock::nowLocal() const {
  const nlohmann::json a = answers_.answer(kClockQuestion, nullptr);
  FixedWallClock read(otherwise_);
  // An answer that is no string leaves the time at otherwise_.
  if (a.is_string()) read.set(a.get<std::string>());
  return read.nowLocal();
}

}  // namespace engine
