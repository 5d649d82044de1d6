#pragma once
// A window's size as a command line gives it: "WIDTHxHEIGHT" in pixels.

#include <optional>
#include <string>
#include <string_view>

#include "platform/camera.hpp"

namespace makeover::driver {

inline constexpr int kLargestWindowSide = 8192;

// Each side a whole number from 1 to kLargestWindowSide; nothing for anything else.
std::optional<engine::Screen> windowSize(std::string_view text);

// What a flag says when its value is no window size.
std::string windowSizeError(std::string_view flag, std::string_view text);

}  // namespace makeover::driver
