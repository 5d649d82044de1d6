/*
 * Asks SDL for the app's folder and returns it as a path, or passes on SDL's reason.
 */
#include "platform/sdl/preference_folder.hpp"

#include <SDL.h>

namespace engine::sdl {

std::optional<std::filesystem::path> preferenceFolder(const std::string& appName,
                                                      std::string& error) {
  char* path = SDL_GetPrefPath("", appName.c_str());
  if (!path) {
    error = std::string("the platform gives no folder for the app's files: ") + SDL_GetError();
    return std::nullopt;
  }
  std::filesystem::path folder(path);
  // SDL allocated the string; folder has its own copy by now.
  SDL_free(path);
  return folder;
}

}  // namespace engine::sdl
