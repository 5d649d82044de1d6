/*
 * Reads a window size by splitting the text at its first x and checking each side alone, and words
 * the message for text that does not pass.
 */
#include "driver/window_size.hpp"

#include <charconv>

namespace makeover::driver {

namespace {
std::optional<int> side(std::string_view text) {
  int v = 0;
  const auto [stop, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // The number must use up the whole side: "800x600x2" leaves "600x2", where parsing stops early,
  // so it is refused, as is an empty side.
  if (ec != std::errc() || stop != text.data() + text.size() || v < 1 || v > kLargestWindowSide) {
    return std::nullopt;
  }
  return v;
}
}  // namespace

std::optional<engine::Screen> windowSize(std::string_view text) {
  const std::size_t x = text.find_first_of("xX");
  if (x == std::string_view::npos) return std::nullopt;
  const auto w = side(text.substr(0, x));
  const auto h = side(text.substr(x + 1));
  if (!w || !h) return std::nullopt;
  return engine::Screen{*w, *h};
}

std::string windowSizeError(std::string_view flag, std::string_view text) {
  return std::string(flag) + " must be WIDTHxHEIGHT in pixels, each 1 to " +
         std::to_string(kLargestWindowSide) + ", not \"" + std::string(text) + "\"";
}

}  // namespace makeover::driver
