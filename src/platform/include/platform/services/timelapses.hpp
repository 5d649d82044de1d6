#pragma once
// Time-lapses of recorded plays, made for grown-ups to share: the platform makes one from a
// record a little at a time while the game goes on, and hands it on its own way (kept beside
// the pictures, downloaded, or offered to share). `done` comes at the start of a game frame with
// whether it was made and the name of its file (the log says why one could not be made).

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Timelapses {
 public:
  struct Outcome {
    bool made = false;
    std::string file;      // its file's name, when made
    bool offered = false;  // handed to the player (to share or download), not kept
  };
  using Done = std::function<void(const Outcome& outcome)>;

  virtual ~Timelapses() = default;
  // One at a time: asked while one is being made, `done` tells it failed.
  virtual void make(const std::filesystem::path& record, Done done) = 0;
  // How far the one being made has got, 0 to 1; 0 with none.
  virtual double progress() const = 0;
};

// Keeps the records asked for and reports each made at the next pump(). For tests and
// headless runs.
class ScriptedTimelapses final : public Timelapses {
 public:
  void make(const std::filesystem::path& record, Done done) override {
    asked_.push_back(record);
    due_.push_back(std::move(done));
  }
  double progress() const override { return 0; }
  void pump() {
    auto due = std::move(due_);
    due_.clear();
    for (Done& d : due) {
      if (d) d({true, "made.webp"});
    }
  }
  const std::vector<std::filesystem::path>& asked() const { return asked_; }

 private:
  std::vector<std::filesystem::path> asked_;
  std::vector<Done> due_;
};

}  // namespace engine
