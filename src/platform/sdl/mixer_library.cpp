/*
 * Provides the SDL_mixer functions as one table of function pointers, so that callers work the
 * same whether the library is linked in or loaded at run time. With Emscripten the table is filled
 * from the linked functions. Elsewhere the first call to mixerLibrary() loads the library and
 * looks up each function by name, and later calls reuse that outcome. A missing library or
 * function therefore reaches the caller as nullptr with a reason, and does not keep the program
 * from starting.
 */
#include "platform/sdl/mixer_library.hpp"

#include <SDL.h>

namespace engine::sdl {

#ifdef __EMSCRIPTEN__
const MixerLibrary* mixerLibrary(std::string&) {
  // The entries are matched to the members of MixerLibrary by position, so their order must follow
  // the order of its declaration.
  static const MixerLibrary linked{Mix_Init,
                                   Mix_Quit,
                                   Mix_OpenAudio,
                                   Mix_CloseAudio,
                                   Mix_AllocateChannels,
                                   Mix_LoadWAV_RW,
                                   Mix_FreeChunk,
                                   Mix_PlayChannelTimed,
                                   Mix_HaltChannel,
                                   Mix_Volume,
                                   Mix_Pause,
                                   Mix_Resume,
                                   Mix_Playing,
                                   Mix_Paused,
                                   Mix_LoadMUS_RW,
                                   Mix_FreeMusic,
                                   Mix_PlayMusic,
                                   Mix_HaltMusic,
                                   Mix_VolumeMusic,
                                   Mix_PauseMusic,
                                   Mix_ResumeMusic,
                                   Mix_PlayingMusic,
                                   Mix_PausedMusic};
  return &linked;
}
#else
namespace {
// Fills `function` from the library; false with the reason in `error` when it has none.
template <class Function>
bool resolve(void* library, const char* name, Function& function, std::string& error) {
  // The type to cast to is deduced from the table member passed in. Nothing checks it against the
  // library's real function, so the member's signature has to match SDL_mixer's own.
  function = reinterpret_cast<Function>(SDL_LoadFunction(library, name));
  if (!function) error = std::string(MAKEOVER_MIXER_LIBRARY " has no ") + name;
  return function != nullptr;
}

// Returns the reason for a failure, or an empty text once the whole table is filled.
std::string load(MixerLibrary& mixer) {
  // Never unloaded: the mixer's audio thread and its decoders live until the process ends.
  void* library = SDL_LoadObject(MAKEOVER_MIXER_LIBRARY);
  if (!library) return SDL_GetError();
  std::string error;
  // The chain stops at the first name not found, so the error names that one. If Mix_Volume were
  // missing, Mix_Pause and those after it would not be looked up, and mixerLibrary() would not
  // hand out the half-filled table.
  const bool found = resolve(library, "Mix_Init", mixer.init, error) &&
                     resolve(library, "Mix_Quit", mixer.quit, error) &&
                     resolve(library, "Mix_OpenAudio", mixer.openAudio, error) &&
                     resolve(library, "Mix_CloseAudio", mixer.closeAudio, error) &&
                     resolve(library, "Mix_AllocateChannels", mixer.allocateChannels, error) &&
                     resolve(library, "Mix_LoadWAV_RW", mixer.loadWav, error) &&
                     resolve(library, "Mix_FreeChunk", mixer.freeChunk, error) &&
                     resolve(library, "Mix_PlayChannelTimed", mixer.playChannelTimed, error) &&
                     resolve(library, "Mix_HaltChannel", mixer.haltChannel, error) &&
                     resolve(library, "Mix_Volume", mixer.volume, error) &&
                     resolve(library, "Mix_Pause", mixer.pause, error) &&
                     resolve(library, "Mix_Resume", mixer.resume, error) &&
                     resolve(library, "Mix_Playing", mixer.playing, error) &&
                     resolve(library, "Mix_Paused", mixer.paused, error) &&
                     resolve(library, "Mix_LoadMUS_RW", mixer.loadMusic, error) &&
                     resolve(library, "Mix_FreeMusic", mixer.freeMusic, error) &&
                     resolve(library, "Mix_PlayMusic", mixer.playMusic, error) &&
                     resolve(library, "Mix_HaltMusic", mixer.haltMusic, error) &&
                     resolve(library, "Mix_VolumeMusic", mixer.volumeMusic, error) &&
                     resolve(library, "Mix_PauseMusic", mixer.pauseMusic, error) &&
                     resolve(library, "Mix_ResumeMusic", mixer.resumeMusic, error) &&
                     resolve(library, "Mix_PlayingMusic", mixer.playingMusic, error) &&
                     resolve(library, "Mix_PausedMusic", mixer.pausedMusic, error);
  return found ? std::string() : error;
}
}  // namespace

const MixerLibrary* mixerLibrary(std::string& error) {
  static MixerLibrary mixer;
  // Initialised once, even if several threads arrive together, and after `mixer`, which load()
  // fills. A failure is kept as well: later calls report the same text and do not try again.
  static const std::string failure = load(mixer);
  if (failure.empty()) return &mixer;
  error = failure;
  return nullptr;
}
#endif

}  // namespace engine::sdl
