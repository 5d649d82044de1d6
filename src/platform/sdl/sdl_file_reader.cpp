#include "platform/sdl/sdl_file_reader.hpp"

#include <SDL.h>

namespace engine::sdl {

std::optional<std::string> readThroughSdl(const std::filesystem::path& file, std::string& error) {
  SDL_RWops* in = SDL_RWFromFile(file.string().c_str(), "rb");
  if (!in) {
    error = std::string("cannot be read (") + SDL_GetError() + ")";
    return std::nullopt;
  }
  std::string text;
  char chunk[16384];
  for (;;) {
    const std::size_t n = SDL_RWread(in, chunk, 1, sizeof chunk);
    if (n == 0) break;
    text.append(chunk, n);
  }
  SDL_RWclose(in);
  return text;
}

}  // namespace engine::sdl
