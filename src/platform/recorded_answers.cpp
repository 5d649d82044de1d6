/*
 * Replays recorded answers: the calls of each question are counted, and the count picks the value.
 */
#include "platform/recorded_answers.hpp"

namespace engine {

nlohmann::json RecordedAnswers::answer(std::string_view question,
                                       const nlohmann::json& beforeBegin) {
  if (!begun_) return beforeBegin;
  auto calls = calls_.find(question);
  if (calls == calls_.end()) calls = calls_.emplace(std::string(question), 0).first;
  const std::uint64_t call = ++calls->second;
  const auto recorded = answers_.find(question);
  if (recorded == answers_.end()) return beforeBegin;
  const nlohmann::json* out = &beforeBegin;
  for (const PlayRecord::Answer& a : recorded->second) {
    // With answers recorded at calls 1 and 4, call 3 still gets the first; this relies on
    // ascending call numbers.
    if (a.call > call) break;
    out = &a.value;
  }
  return *out;
}

}  // namespace engine
