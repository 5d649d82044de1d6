#pragma once
#include "platform/sdl/backend_only.hpp"
// Reads content files through SDL's file abstraction, which also reaches a phone's app package
// and a browser build's preloaded files. The app hands it to the runtime as its file reader.

#include <filesystem>
#include <optional>
#include <string>

namespace engine::sdl {

std::optional<std::string> readThroughSdl(const std::filesystem::path& file, std::string& error);

}  // namespace engine::sdl
