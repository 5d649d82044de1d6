#pragma once
#include "platform/sdl/backend_only.hpp"
// Reads content files through the backend's content opener (content_file.hpp), the one place a
// platform whose files lie in a package (a phone's) would reach them. The app hands it to the
// runtime as its file reader.

#include <filesystem>
#include <optional>
#include <string>

namespace engine::sdl {

std::optional<std::string> readThroughSdl(const std::filesystem::path& file, std::string& error);

}  // namespace engine::sdl
