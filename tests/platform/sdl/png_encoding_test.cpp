#include "platform/sdl/png_encoding.hpp"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <utility>

namespace {

using engine::sdl::Pixels;
using engine::sdl::Rgba;

// Pixels whose every channel varies from one to the next, clear and opaque ones among them, so
// that a byte out of place or a channel swapped shows.
Pixels pattern(int width, int height) {
  Pixels pixels{width, height, std::vector<Rgba>(static_cast<std::size_t>(width) * height)};
  for (std::size_t i = 0; i < pixels.rows.size(); ++i) {
    const auto v = static_cast<unsigned>(i * 37 + 11);
    pixels.rows[i] = {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 3),
                      static_cast<std::uint8_t>(i * 5), static_cast<std::uint8_t>(i % 3 * 127)};
  }
  return pixels;
}

Pixels decoded(const std::string& png) {
  SDL_Surface* read = IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1);
  EXPECT_NE(read, nullptr) << IMG_GetError();
  if (!read) return {};
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(read);
  Pixels out{rgba->w, rgba->h, {}};
  for (int y = 0; y < rgba->h; ++y) {
    const auto* row = static_cast<const Rgba*>(
        static_cast<const void*>(static_cast<const std::uint8_t*>(rgba->pixels) +
                                 static_cast<std::ptrdiff_t>(y) * rgba->pitch));
    out.rows.insert(out.rows.end(), row, row + rgba->w);
  }
  SDL_FreeSurface(rgba);
  return out;
}

TEST(PngEncoding, DecodesToTheSamePixelsAtEverySize) {
  // One pixel, rows narrower and wider than a compressor's window, and a photo's width.
  for (const auto& [width, height] :
       {std::pair{1, 1}, std::pair{3, 7}, std::pair{257, 2}, std::pair{1080, 40}}) {
    const Pixels pixels = pattern(width, height);
    std::string error;
    const std::optional<std::string> png = engine::sdl::encodePng(pixels, error);
    ASSERT_TRUE(png) << error;
    const Pixels back = decoded(*png);
    EXPECT_EQ(back.width, width);
    EXPECT_EQ(back.height, height);
    EXPECT_TRUE(back.rows == pixels.rows) << width << " x " << height;
  }
}

}  // namespace
