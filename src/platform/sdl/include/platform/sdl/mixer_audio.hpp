#pragma once
#include "platform/sdl/backend_only.hpp"
// Plays the audio sources through SDL2_mixer (opened when sound starts: mixer_library.hpp): a
// mixer channel for each playing source, the sound files (OGG, through the mixer's built-in
// decoder) read once and kept for the scene.
//
// Pauses are kept here rather than asked of the mixer, which counts a paused channel as
// playing. A source's own pause stops its channel (the engine's sources never resume: play
// starts again from the start), so that lifting the global pause resumes only the channels of
// sources still playing. A source started during the global pause waits and starts when the
// pause lifts, as its clock, frozen at the start, says it should.

#include <SDL_mixer.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/assets.hpp"
#include "platform/audio_output.hpp"
#include "platform/log.hpp"
#include "platform/sdl/mixer_library.hpp"

namespace engine::sdl {

class MixerAudio final : public AudioOutput {
 public:
  // nullptr with the reason in `error` when there is no sound device to play on.
  static std::unique_ptr<MixerAudio> open(Log& log, std::string& error);
  ~MixerAudio() override;
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;

  void play(const AudioSource& source) override;
  void pause(const AudioSource& source) override;
  void stop(const AudioSource& source) override;
  void setGlobalPause(bool paused) override;

  // Loads these now (files relative to the content folder) and lets go of every other sound.
  void keepOnly(const std::vector<SoundRef>& sounds, const std::filesystem::path& contentDir);

  // Whether the source can be heard now: its channel plays and is not paused.
  bool audible(const AudioSource& source) const;

 private:
  MixerAudio(Log& log, const MixerLibrary& mix) : log_(log), mix_(mix) {}
  Mix_Chunk* chunk(const Sound& sound, const std::filesystem::path& contentDir);
  int channelOf(const AudioSource& source) const;  // -1: none
  void start(const AudioSource& source);
  void halt(const AudioSource& source);

  Log& log_;
  const MixerLibrary& mix_;
  bool globallyPaused_ = false;
  std::map<std::string, Mix_Chunk*> chunks_;  // by file
  std::set<std::string> failed_;              // files that could not be loaded, logged once
  std::map<const AudioSource*, int> channels_;
  std::vector<const AudioSource*> owners_;   // by channel: the source it was last given to
  std::vector<const AudioSource*> waiting_;  // started during the global pause
};

}  // namespace engine::sdl
