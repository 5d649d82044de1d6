#pragma once
#include "platform/sdl/backend_only.hpp"
// Content files (scenes, pictures, the font, sounds) opened for SDL's readers: only a regular
// file of at most limits::kMaxContentFileBytes opens, and nothing waits on the way
// (platform/regular_file.hpp), so a FIFO or a device in a file's place is refused with a
// reason instead of holding the game up.

#include <SDL.h>

#include <filesystem>
#include <string>

namespace engine::sdl {

// A stream over the file that closes it when SDL_RWclose'd; nullptr with the reason in `error`
// ("cannot be read (...)", "is N bytes, more than ...").
SDL_RWops* openContentFile(const std::filesystem::path& file, std::string& error);

}  // namespace engine::sdl
