// A picture file from the input (PNG, WebP in its three layouts, QOI, or anything else): its
// header read, and the picture decoded whole or scaled down when the header keeps within the
// limits. The input's last byte picks the size asked for, so the scaled decoding is reached
// too.

#include <SDL.h>

#include <cstddef>
#include <cstdint>

#include "platform/sdl/picture_loader.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::sdl::PictureRequest request{"fuzzed picture", {}};
  if (size > 0 && (data[size - 1] & 1) != 0) request.largest = {16, 16};
  SDL_RWops* in = SDL_RWFromConstMem(data, static_cast<int>(size));
  if (!in) return 0;
  const engine::sdl::DecodedPicture picture = engine::sdl::decodePictureFrom(in, request);
  if (picture.surface) SDL_FreeSurface(picture.surface);
  return 0;
}
