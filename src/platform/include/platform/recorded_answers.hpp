#pragma once
// What the services answered in a recorded play, asked again as the play is given again: each
// question's askings are counted from the play's start, and each gets the answer the record
// holds for it.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/play_record.hpp"

namespace engine {

class RecordedAnswers {
 public:
  explicit RecordedAnswers(std::map<std::string, std::vector<PlayRecord::Answer>> answers)
      : answers_(answers.begin(), answers.end()) {}

  // The play begins: askings count from here.
  void begin() {
    begun_ = true;
    calls_.clear();
  }
  bool begun() const { return begun_; }

  // The answer to this asking of `question`: `beforeBegin` until the play begins, and where the
  // record holds none.
  nlohmann::json answer(std::string_view question, const nlohmann::json& beforeBegin);

 private:
  std::map<std::string, std::vector<PlayRecord::Answer>, std::less<>> answers_;
  std::map<std::string, std::uint64_t, std::less<>> calls_;
  bool begun_ = false;
};

}  // namespace engine
