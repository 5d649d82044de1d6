#pragma once
#include "platform/sdl/backend_only.hpp"
// A frame's pixels as the bytes of a PNG file. Screenshots and photos are written once and
// kept, so the encoding favours speed over the smallest file.

#include <optional>
#include <string>

#include "platform/sdl/pixels.hpp"

namespace engine::sdl {

// The PNG file's bytes, or nothing with the reason in `error`.
std::optional<std::string> encodePng(const Pixels& pixels, std::string& error);

}  // namespace engine::sdl
