/*
 * Plays the sounds of audio sources through SDL_mixer: music is streamed, one piece at a time,
 * while other sounds are loaded whole as chunks and mixed on channels. play() first halts whatever
 * the source was doing, then starts it or, during a global pause, leaves it waiting until the
 * pause ends. owners_ (channel to source) and channels_ (source to channel) record who plays
 * where, and owners_ decides when they differ. Sources are held by bare address, so one must be
 * halted before it is destroyed.
 */
#include "platform/sdl/mixer_audio.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/audio_source.hpp"
#include "platform/runtime.hpp"
#include "platform/sdl/content_file.hpp"

namespace engine::sdl {

namespace {
constexpr int kFrequency = 44100;
constexpr int kChunkBytes = 1024;  // about 23 ms: short enough for taps and swishes
constexpr int kFirstChannels = 16;
constexpr int kMostChannels = 256;

// The clamp also keeps negative values out, which SDL_mixer takes as a question and not as a
// volume. With its maximum of 128, 0.3 gives 38.4 and so 38.
int mixerVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

bool isMusic(const AudioSource& source) {
  return source.sound && source.sound->group == AudioGroup::Music;
}
}  // namespace

std::unique_ptr<MixerAudio> MixerAudio::open(Log& log, std::string& error) {
  const MixerLibrary* mix = mixerLibrary(error);
  if (!mix) return nullptr;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  if ((mix->init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) {
    log.write(std::string("warning: sound: no OGG decoder (") + Mix_GetError() +
              "): OGG sounds stay silent");
  }
  if (mix->openAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kChunkBytes) != 0) {
    error = Mix_GetError();
    mix->quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  auto audio = std::unique_ptr<MixerAudio>(new MixerAudio(log, *mix));
  // One slot for each mixer channel, so a channel number indexes owners_ directly; start() resizes
  // it whenever it asks for more channels.
  audio->owners_.assign(static_cast<std::size_t>(mix->allocateChannels(kFirstChannels)), nullptr);
  return audio;
}

// Music and chunks are stopped and freed while the device is still open; closing it and quitting
// follow, in the reverse order of open().
MixerAudio::~MixerAudio() {
  haltMusic();
  if (music_) mix_.freeMusic(music_);
  mix_.haltChannel(-1);
  for (auto& [file, c] : chunks_) mix_.freeChunk(c);
  mix_.closeAudio();
  mix_.quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Cached by file, so sounds that name the same file share one chunk. A file that failed stays in
// failed_ and gives nullptr from then on, without another try or log line.
Mix_Chunk* MixerAudio::chunk(const Sound& sound, const std::filesystem::path& contentDir) {
  if (auto it = chunks_.find(sound.file); it != chunks_.end()) return it->second;
  if (failed_.contains(sound.file)) return nullptr;
  const std::filesystem::path path = contentDir / sound.file;
  Mix_Chunk* c = nullptr;
  std::string why;
  if (SDL_RWops* file = openContentFile(path, why)) {
    c = mix_.loadWav(file, 1);
    if (!c) why = std::string("cannot be played: ") + Mix_GetError();
  }
  if (!c) {
    log_.write("error: sound \"" + sound.name + "\": " + path.string() + " " + why);
    failed_.insert(sound.file);
    return nullptr;
  }
  chunks_.emplace(sound.file, c);
  return c;
}

int MixerAudio::channelOf(const AudioSource& source) const {
  auto it = channels_.find(&source);
  if (it == channels_.end()) return -1;
  // A finished channel may have gone to another source since.
  return owners_[static_cast<std::size_t>(it->second)] == &source ? it->second : -1;
}

void MixerAudio::halt(const AudioSource& source) {
  if (&source == musicSource_) haltMusic();
  if (const int channel = channelOf(source); channel >= 0) {
    mix_.haltChannel(channel);
    owners_[static_cast<std::size_t>(channel)] = nullptr;
  }
  channels_.erase(&source);
  std::erase(waiting_, &source);
}

void MixerAudio::haltMusic() {
  // Music still waiting for a global pause to end has not been started in the mixer. music_ and
  // musicFile_ stay as they are, so playing the same file again needs no reload.
  if (musicSource_ && !musicWaiting_) mix_.haltMusic();
  musicSource_ = nullptr;
  musicWaiting_ = false;
}

void MixerAudio::startMusic(const AudioSource& source) {
  haltMusic();
  if (musicFile_ != source.sound->file) {
    if (music_) mix_.freeMusic(music_);
    musicFile_ = source.sound->file;
    const std::filesystem::path path = source.runtime().contentDirectory() / musicFile_;
    music_ = nullptr;
    std::string why;
    if (!failed_.contains(musicFile_)) {
      // Streamed while it plays: the stream stays open with the music, which closes it.
      if (SDL_RWops* file = openContentFile(path, why)) {
        music_ = mix_.loadMusic(file, 1);
        if (!music_) why = std::string("cannot be played: ") + Mix_GetError();
      }
    }
    if (!music_ && failed_.insert(musicFile_).second) {
      log_.write("error: sound \"" + source.sound->name + "\": " + path.string() + " " + why);
    }
  }
  if (!music_) return;
  musicSource_ = &source;
  if (globallyPaused_) {
    musicWaiting_ = true;
    return;
  }
  mix_.volumeMusic(mixerVolume(source.heardVolume()));
  // Mix_PlayMusic counts plays, so 1 means once; the chunk call in start() counts repeats after
  // the first play, so there 0 means once.
  if (mix_.playMusic(music_, source.loop ? -1 : 1) != 0) musicSource_ = nullptr;
}

void MixerAudio::start(const AudioSource& source) {
  if (isMusic(source)) {
    startMusic(source);
    return;
  }
  Mix_Chunk* c = chunk(*source.sound, source.runtime().contentDirectory());
  if (!c) return;
  const int loops = source.loop ? -1 : 0;
  // The first -1 picks any free channel. With all 16 busy, the loop below doubles them to 32 and
  // tries again, and so on up to 256.
  int channel = mix_.playChannelTimed(-1, c, loops, -1);
  // Every channel busy: make more, up to a bound.
  while (channel < 0 && static_cast<int>(owners_.size()) < kMostChannels) {
    owners_.resize(
        static_cast<std::size_t>(mix_.allocateChannels(static_cast<int>(owners_.size()) * 2)),
        nullptr);
    channel = mix_.playChannelTimed(-1, c, loops, -1);
  }
  if (channel < 0) return;  // a sound too many is dropped
  mix_.volume(channel, mixerVolume(source.heardVolume()));
  owners_[static_cast<std::size_t>(channel)] = &source;
  channels_[&source] = channel;
}

void MixerAudio::play(const AudioSource& source) {
  // Halting first makes a repeated play restart the sound instead of layering it, and removes an
  // earlier entry in waiting_.
  halt(source);
  if (!source.sound) return;
  if (globallyPaused_ && !isMusic(source)) {
    waiting_.push_back(&source);
    return;
  }
  start(source);
}

void MixerAudio::pause(const AudioSource& source) {
  // Gives the channel up instead of pausing it, so a later play() starts the sound from its
  // beginning.
  halt(source);
}

void MixerAudio::stop(const AudioSource& source) {
  halt(source);
}

void MixerAudio::setGlobalPause(bool paused) {
  if (paused == globallyPaused_) return;
  globallyPaused_ = paused;
  if (paused) {
    mix_.pause(-1);
    if (musicSource_) mix_.pauseMusic();
    return;
  }
  // Only playing sources hold channels, so every paused channel is one of the global pause's.
  mix_.resume(-1);
  // Music asked for during the pause starts only now; music that was already playing goes on where
  // it stopped.
  if (musicSource_ && musicWaiting_) {
    startMusic(*musicSource_);
  } else if (musicSource_) {
    mix_.resumeMusic();
  }
  std::vector<const AudioSource*> due;
  std::swap(due, waiting_);
  for (const AudioSource* source : due) start(*source);
}

void MixerAudio::setVolume(const AudioSource& source, float volume) {
  if (&source == musicSource_) mix_.volumeMusic(mixerVolume(volume));
  if (const int channel = channelOf(source); channel >= 0)
    mix_.volume(channel, mixerVolume(volume));
}

void MixerAudio::keepOnly(const std::vector<SoundRef>& sounds,
                          const std::filesystem::path& contentDir) {
  // Unwanted chunks are freed before new ones are loaded, so memory need not hold the old set and
  // the new at once.
  std::set<std::string> wanted;
  for (const SoundRef& s : sounds) {
    if (s->group != AudioGroup::Music) wanted.insert(s->file);
  }
  // Freeing a chunk halts the channels that play it.
  std::erase_if(chunks_, [this, &wanted](const auto& entry) {
    if (wanted.contains(entry.first)) return false;
    mix_.freeChunk(entry.second);
    return true;
  });
  for (const SoundRef& s : sounds) {
    if (s->group != AudioGroup::Music) chunk(*s, contentDir);
  }
}

// Passing -1 reads the volume without setting it: 64 of 128 gives 0.5. A source without a channel
// gives -1, as does music that is still waiting.
float MixerAudio::channelVolume(const AudioSource& source) const {
  if (&source == musicSource_ && !musicWaiting_)
    return static_cast<float>(mix_.volumeMusic(-1)) / MIX_MAX_VOLUME;
  const int channel = channelOf(source);
  return channel < 0 ? -1.0f : static_cast<float>(mix_.volume(channel, -1)) / MIX_MAX_VOLUME;
}

// SDL_mixer counts a paused channel as playing, so both questions are needed.
bool MixerAudio::audible(const AudioSource& source) const {
  if (&source == musicSource_)
    return !musicWaiting_ && mix_.playingMusic() != 0 && mix_.pausedMusic() == 0;
  const int channel = channelOf(source);
  return channel >= 0 && mix_.playing(channel) != 0 && mix_.paused(channel) == 0;
}

}  // namespace engine::sdl
