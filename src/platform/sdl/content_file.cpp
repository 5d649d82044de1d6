/*
 * Opens a size-limited regular file as an SDL stream, handing ownership on from descriptor to C
 * stream to SDL_RWops.
 */
#include "platform/sdl/content_file.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/input_limits.hpp"
#include "platform/regular_file.hpp"

namespace engine::sdl {

SDL_RWops* openContentFile(const std::filesystem::path& file, std::string& error) {
  OpenedFile opened = openRegularFile(file, limits::kMaxContentFileBytes, "a content file");
  if (!opened.file) {
    error = std::move(opened.error);
    return nullptr;
  }
  std::FILE* stream = ::fdopen(opened.file->descriptor(), "rb");
  if (!stream) {
    error = std::string("cannot be read (") + std::strerror(errno) + ")";
    return nullptr;
  }
  opened.file->release();  // the stream owns it now
  // SDL_TRUE makes closing the SDL_RWops close the stream too; if none is made, the stream must be
  // closed here.
  SDL_RWops* in = SDL_RWFromFP(stream, SDL_TRUE);
  if (!in) {
    error = std::string("cannot be read (") + SDL_GetError() + ")";
    std::fclose(stream);
  }
  return in;
}

}  // namespace engine::sdl
