#pragma once
// One recorded play: the state a runtime stood in just before a scene load, and everything it
// was given from outside from then on, frame by frame, up to its last frame: pointer events,
// the screen's size, what the services answered and the callbacks they made. The same scene
// files, given the same, play the same frames again. Stored as JSON, gzip-compressed where the
// build can compress, within limits::kMaxPlayRecordFileBytes, and replaced atomically.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/camera.hpp"
#include "platform/math.hpp"

namespace engine {

struct PlayRecord {
  static constexpr int kFormat = 1;

  enum class InputKind { Down, Move, Up, Screen };
  struct Input {
    std::uint64_t frame = 0;  // the frame that handles it
    InputKind kind = InputKind::Down;
    Vec2 at;  // screen pixels; for Screen, the screen's new width and height
    friend bool operator==(const Input&, const Input&) = default;
  };
  // What a service answered to one of its questions from its `call`-th asking on (counted
  // from 1 since the start), until the next answer of the same question.
  struct Answer {
    std::uint64_t call = 0;
    nlohmann::json value;
    friend bool operator==(const Answer&, const Answer&) = default;
  };
  // A service's callback into the play, in the frame it came in, at the frame's start.
  struct Callback {
    std::uint64_t frame = 0;
    std::string kind;
    nlohmann::json value;
    friend bool operator==(const Callback&, const Callback&) = default;
  };

  // The digest of each scene file the play loaded (and the one it started after), by index.
  std::map<int, std::string> scenes;

  // The first scene of the run, when the start came later: the objects that live across loads
  // came from it.
  std::optional<int> launchScene;
  // The start: the state just before `startScene` was loaded at the end of `startFrame`.
  std::uint64_t startFrame = 0;
  int startScene = 0;
  std::uint64_t nextObjectId = 1;
  std::uint64_t randomState = 0;
  bool audioPaused = false;
  Screen screen;
  std::map<std::string, std::string> settings;
  nlohmann::json game = nlohmann::json::object();  // what the game keeps outside the runtime

  // The last frame: the play ends in it.
  std::uint64_t endFrame = 0;
  nlohmann::json about = nlohmann::json::object();  // what the game says of the play's end

  std::vector<Input> inputs;                           // by frame
  std::map<std::string, std::vector<Answer>> answers;  // by question, by call
  std::vector<Callback> callbacks;                     // by frame

  friend bool operator==(const PlayRecord&, const PlayRecord&) = default;
};

// The record as JSON text, and back; nothing with the reason when the text is no record of
// this format or breaks its limits.
std::string playRecordText(const PlayRecord& record);
std::optional<PlayRecord> parsePlayRecord(std::string_view text, std::string& error);

// Writes the record to `file` (compressed where the build can) by an atomic replace; the reason
// on failure, or when it would be larger than the limit.
std::optional<std::string> writePlayRecord(const std::filesystem::path& file,
                                           const PlayRecord& record);
// Reads a record written so; nothing with the reason when the file is missing, no regular file,
// larger than the limit, corrupt, or no record.
std::optional<PlayRecord> readPlayRecord(const std::filesystem::path& file, std::string& error);

// The digest that `scenes` holds for a scene file's text (once inflated).
std::string sceneTextDigest(std::string_view text);

}  // namespace engine
