#pragma once
// A recorded play (PlayRecord) given again in a runtime of its own. It is refused, with a
// message that says why, when a scene file it passed through is not the one it was recorded
// with: the same scene files, given the same, play the same frames, and others would not.
//
// Its start is made as the recorded one was: the run's first scene is loaded and set up (the
// objects that live across loads come from it), then the state the record starts from is put
// back and the recorded scene loaded on the recorded frame. Every later frame gets, at its
// start, the recorded pointer events, screen sizes and service callbacks; the services answer
// as recorded (ReplayedAdvertising, ReplayedWallClock). Settings live in memory only; nothing
// is scheduled or shaken; pictures go where the caller says.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/class_registry.hpp"
#include "platform/file_reader.hpp"
#include "platform/log.hpp"
#include "platform/play_record.hpp"
#include "platform/services/photos.hpp"

namespace engine {

class Runtime;

class PlayReplay {
 public:
  struct Setup {
    const ClassRegistry& registry;
    Log& log;
    std::filesystem::path sceneDirectory{};
    std::filesystem::path contentDirectory{};
    FileReader fileReader = readPlainFile;
    // Puts back what the game keeps outside the runtime, as the record's start holds it.
    std::function<void(const nlohmann::json&)> restoreGame{};
    Photos* photos = nullptr;  // where the play's pictures go; none: they are not saved
  };

  // Ready to play its first frame; nullptr with the reason in `error`.
  static std::unique_ptr<PlayReplay> start(PlayRecord record, const Setup& setup,
                                           std::string& error);
  // Nothing, or why the record's scene files are not those of `setup`.
  static std::optional<std::string> differentScenes(const PlayRecord& record, const Setup& setup);

  ~PlayReplay();
  PlayReplay(const PlayReplay&) = delete;
  PlayReplay& operator=(const PlayReplay&) = delete;

  Runtime& runtime();
  const PlayRecord& record() const;
  // The record's last frame has been played.
  bool finished() const;
  // Plays the next frame, unless finished.
  void step();
  // How much of it has been played, 0 to 1.
  double progress() const;

 private:
  struct Parts;
  explicit PlayReplay(std::unique_ptr<Parts> parts);
  std::unique_ptr<Parts> parts_;
};

}  // namespace engine
