#pragma once
// Keeps the record of the play going on in one runtime (PlayRecord). The runtime tells it of
// each frame's start, each pointer event it handles (but those of a press on what is kept out
// of the record: Runtime::keepOutOfRecord) and each scene load; the services whose answers
// and callbacks feed the play tell it those. A record begins just before a scene load that the
// game chooses and goes on until the next one begins; one that outgrows its limits is dropped
// until then, and said so in the log.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/camera.hpp"
#include "platform/play_record.hpp"
#include "platform/pointer.hpp"

namespace engine {

class Runtime;

class PlayRecorder {
 public:
  struct Rules {
    // Whether the load of scene `to`, from scene `from` (-1: none yet), begins a new record.
    std::function<bool(int from, int to)> beginsAt;
    // What the game keeps outside the runtime, as a record's start holds it.
    std::function<nlohmann::json()> gameState;
  };

  // Records `runtime`'s play from now on, until destroyed.
  PlayRecorder(Runtime& runtime, Rules rules);
  ~PlayRecorder();
  PlayRecorder(const PlayRecorder&) = delete;
  PlayRecorder& operator=(const PlayRecorder&) = delete;

  // The record from its start up to this frame, its end told by `about`; nothing, with the
  // reason, when none is going.
  std::optional<PlayRecord> recordSoFar(nlohmann::json about, std::string& why) const;

  // From the runtime.
  void frameStarts(Screen screen);
  void pointer(std::uint64_t frame, const PointerEvent& event);
  void sceneLoading(int from, int to);
  void sceneLoaded(int index, std::string digest);
  void sceneRefused();

  // From the services. A service counts its requests with count() and tags the callbacks
  // it owes with the record they were asked in (begun(): 0 while none is going); a callback
  // asked for before the record going began cannot be played again, and drops it.
  std::uint64_t begun() const { return record_ ? generation_ : 0; }
  // The number of this asking of `what` since the record began, from 1; 0 while none is going.
  std::uint64_t count(std::string_view what);
  // The answer to one asking of `question`.
  void answer(std::string_view question, const nlohmann::json& value);
  // A callback that came in this frame, asked for in record `askedIn`.
  void callback(std::uint64_t askedIn, std::string_view kind, const nlohmann::json& value);

 private:
  void add(PlayRecord::Input input);
  void drop(const std::string& why);

  Runtime& runtime_;
  Rules rules_;
  std::map<int, std::string> digests_;  // of every scene file loaded, the last of each index
  std::optional<int> launchScene_;      // the first scene loaded
  std::optional<PlayRecord> starting_;  // taken before a load, kept once it is done
  std::optional<PlayRecord> record_;
  std::uint64_t generation_ = 0;  // counts the records begun
  std::string dropped_;           // why the record going was dropped
  Screen lastScreen_;
  std::map<std::string, std::uint64_t, std::less<>> calls_;  // askings since the start
  std::map<std::string, nlohmann::json, std::less<>> lastAnswers_;
};

}  // namespace engine
