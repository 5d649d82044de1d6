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
//
// A source of the music group streams through the mixer's one music stream instead, decoded
// as it plays: a loop of music would take megabytes as a decoded chunk and delay the frame that
// loads it. One music source plays at a time; starting another replaces it.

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
  void setVolume(const AudioSource& source, float volume) override;

  // Loads these now (files relative to the content folder) and lets go of every other sound.
  void keepOnly(const std::vector<SoundRef>& sounds, const std::filesystem::path& contentDir);

  // Whether the source can be heard now: its channel plays and is not paused.
  bool audible(const AudioSource& source) const;
  // The volume its channel or the music stream plays it at (0..1), or -1 when it has neither.
  float channelVolume(const AudioSource& source) const;

 private:
  MixerAudio(Log& log, const MixerLibrary& mix) : log_(log), mix_(mix) {}
  Mix_Chunk* chunk(const Sound& sound, const std::filesystem::path& contentDir);
  int channelOf(const AudioSource& source) const;  // -1: none
  void start(const AudioSource& source);
  void halt(const AudioSource& source);
  void startMusic(const AudioSource& source);
  void haltMusic();

  Log& log_;
  const MixerLibrary& mix_;
  bool globallyPaused_ = false;
  std::map<std::string, Mix_Chunk*> chunks_;  // by file
  std::set<std::string> failed_;              // files that could not be loaded, logged once
  std::map<const AudioSource*, int> channels_;
  std::vector<const AudioSource*> owners_;    // by channel: the source it was last given to
  std::vector<const AudioSource*> waiting_;   // started during the global pause
  const AudioSource* musicSource_ = nullptr;  // the music stream's, playing or waiting
  bool musicWaiting_ = false;                 // started during the global pause
  Mix_Music* music_ = nullptr;                // the stream of musicFile_
  std::string musicFile_;
};

}  // namespace engine::sdl
