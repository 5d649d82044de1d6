#pragma once
// Recorded plays given again on the screen instead of the game: the platform plays the record
// (engine::PlayRecord) `speed` times as fast in a runtime of its own and shows it, while the
// game's own frames wait; a press on the screen stops it early. `ended` comes at the start of
// the game's next frame, with the reason when the record could not be played.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Replays {
 public:
  using Ended = std::function<void(std::optional<std::string> failure)>;
  virtual ~Replays() = default;
  virtual void play(const std::filesystem::path& record, int speed, Ended ended) = 0;
};

// Keeps the records asked for and ends each at the next pump(), played. For tests and
// headless runs.
class ScriptedReplays final : public Replays {
 public:
  void play(const std::filesystem::path& record, int speed, Ended ended) override {
    played_.push_back(record);
    lastSpeed_ = speed;
    due_.push_back(std::move(ended));
  }
  void pump() {
    auto due = std::move(due_);
    due_.clear();
    for (Ended& e : due) {
      if (e) e(std::nullopt);
    }
  }
  const std::vector<std::filesystem::path>& played() const { return played_; }
  int lastSpeed() const { return lastSpeed_; }

 private:
  std::vector<std::filesystem::path> played_;
  std::vector<Ended> due_;
  int lastSpeed_ = 0;
};

}  // namespace engine
