#pragma once
#include "platform/sdl/backend_only.hpp"
// The SDL2_mixer functions the sound output calls. On the desktop the library is opened when
// sound first starts, not when the game starts: it brings about twenty shared libraries of its
// own (synthesisers, sound servers and their helpers) that a muted or headless game never
// needs. The browser's build links the library in.

#include <SDL_mixer.h>

#include <string>

namespace engine::sdl {

struct MixerLibrary {
  decltype(&Mix_Init) init;
  decltype(&Mix_Quit) quit;
  decltype(&Mix_OpenAudio) openAudio;
  decltype(&Mix_CloseAudio) closeAudio;
  decltype(&Mix_AllocateChannels) allocateChannels;
  decltype(&Mix_LoadWAV_RW) loadWav;
  decltype(&Mix_FreeChunk) freeChunk;
  decltype(&Mix_PlayChannelTimed) playChannelTimed;
  decltype(&Mix_HaltChannel) haltChannel;
  decltype(&Mix_Volume) volume;
  decltype(&Mix_Pause) pause;
  decltype(&Mix_Resume) resume;
  decltype(&Mix_Playing) playing;
  decltype(&Mix_Paused) paused;
  // The one music stream, decoded as it plays.
  decltype(&Mix_LoadMUS_RW) loadMusic;
  decltype(&Mix_FreeMusic) freeMusic;
  decltype(&Mix_PlayMusic) playMusic;
  decltype(&Mix_HaltMusic) haltMusic;
  decltype(&Mix_VolumeMusic) volumeMusic;
  decltype(&Mix_PauseMusic) pauseMusic;
  decltype(&Mix_ResumeMusic) resumeMusic;
  decltype(&Mix_PlayingMusic) playingMusic;
  decltype(&Mix_PausedMusic) pausedMusic;
};

// The library, opened on the first call and kept for the rest of the run; nullptr with the
// reason in `error` when it is not there or lacks a function.
const MixerLibrary* mixerLibrary(std::string& error);

}  // namespace engine::sdl
