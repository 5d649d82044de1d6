/*
 * Makes a time-lapse in small portions at the start of the game's frames, so that the game keeps
 * running meanwhile. make() prepares one job, frameStarts() works on it for a limited time, and
 * finish() hands the file on and queues the outcome for the next frame. The replay and the game
 * use the same game state, which is exchanged around each portion of work.
 */
#include "app/window_timelapses.hpp"

#include <chrono>
#include <utility>

#include "looks/makeover_recording.hpp"
#include "platform/atomic_file.hpp"

namespace makeover::app {

std::filesystem::path WindowTimelapses::fileFor(const std::filesystem::path& record) {
  std::filesystem::path file = pictureBeside(record);
  file.replace_extension(".webp");
  return file;
}

void WindowTimelapses::make(const std::filesystem::path& record, Done done) {
  // An outcome not yet told counts as busy too. This refusal is told at once, whereas a record
  // that cannot be read is reported at the next frame.
  if (maker_ || due_) {
    log_.write("A time-lapse is being made already");
    if (done) done({false, {}});
    return;
  }
  TimelapseSource source{record, scenes_, content_,
                         [this](engine::Runtime& rt, int width, int height, std::string& error) {
                           return window_.capture(rt, width, height, error);
                         }};
  std::string error;
  maker_ = TimelapseMaker::start(std::move(source), log_, error);
  if (!maker_) {
    log_.write("error: " + error);
    due_.emplace(std::move(done), Outcome{false, {}});
    return;
  }
  record_ = record;
  replayState_ = gameStateRecord();
  done_ = std::move(done);
  log_.write("Making the time-lapse of " + record.filename().string());
}

void WindowTimelapses::frameStarts() {
  if (due_) {
    // The outcome is moved out and due_ emptied before the call, so the callback may ask for
    // another time-lapse straight away.
    auto [done, outcome] = std::move(*due_);
    due_.reset();
    if (done) done(outcome);
  }
  if (!maker_) return;
  // The replay plays with its own game state; the game keeps its own.
  const nlohmann::json game = gameStateRecord();
  restoreGameState(replayState_);
  const auto began = std::chrono::steady_clock::now();
  bool going = true;
  // The clock is read between calls, so a slow advance() is not cut short and can pass the budget.
  while (going && std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count() <
                      kBudgetSeconds) {
    going = maker_->advance();
  }
  // The replay's state must be stored before the game's is put back, or its next portion would
  // continue from the game's state.
  replayState_ = gameStateRecord();
  restoreGameState(game);
  if (!going) finish();
}

std::optional<WindowTimelapses::Outcome> WindowTimelapses::keep(const std::filesystem::path& file,
                                                                const std::string& webp,
                                                                std::string& error) {
  if (auto failed = engine::replaceFile(file, webp)) {
    error = "the time-lapse could not be saved to " + file.string() + ": " + *failed;
    return std::nullopt;
  }
  return Outcome{true, file.filename().string(), false};
}

void WindowTimelapses::finish() {
  Outcome outcome;
  if (const std::optional<Timelapse>& made = maker_->result()) {
    const std::filesystem::path file = fileFor(record_);
    std::string error;
    if (auto handed = handOn_(file, made->webp, error)) {
      log_.write("The time-lapse went on as " + file.filename().string());
      outcome = *handed;
    } else {
      log_.write("error: " + error);
      outcome = {false, {}};
    }
  } else {
    log_.write("error: " + maker_->error());
    outcome = {false, {}};
  }
  // The maker goes last because made refers to the result inside it.
  maker_.reset();
  due_.emplace(std::exchange(done_, {}), std::move(outcome));
}

}  // namespace makeover::app
