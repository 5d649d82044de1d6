#include "platform/sdl/sdl_file_reader.hpp"

#include <SDL.h>

#include "platform/input_limits.hpp"
#include "platform/sdl/content_file.hpp"

namespace engine::sdl {

std::optional<std::string> readThroughSdl(const std::filesystem::path& file, std::string& error) {
  SDL_RWops* in = openContentFile(file, error);
  if (!in) return std::nullopt;
  std::string text;
  char chunk[16384];
  // A read that fails and an end of the file look alike but for the error SDL sets.
  SDL_ClearError();
  for (;;) {
    const std::size_t n = SDL_RWread(in, chunk, 1, sizeof chunk);
    if (n == 0) break;
    text.append(chunk, n);
    if (text.size() > limits::kMaxContentFileBytes) {
      SDL_RWclose(in);
      error = "holds more than the " + std::to_string(limits::kMaxContentFileBytes) +
              " bytes a content file may hold";
      return std::nullopt;
    }
  }
  const std::string failure = SDL_GetError();
  SDL_RWclose(in);
  if (!failure.empty()) {
    error = "cannot be read (" + failure + ")";
    return std::nullopt;
  }
  return text;
}

}  // namespace engine::sdl
