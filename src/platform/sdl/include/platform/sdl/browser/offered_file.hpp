#pragma once
#include "platform/sdl/backend_only.hpp"
// A file of the page's file system handed to the player: through the browser's share sheet
// where it can share files (navigator.canShare with files), else as a download.

#include <filesystem>
#include <string>

namespace engine::sdl::browser {

// `type` is the file's media type ("image/png").
void offerFile(const std::filesystem::path& file, const std::string& type);

}  // namespace engine::sdl::browser
