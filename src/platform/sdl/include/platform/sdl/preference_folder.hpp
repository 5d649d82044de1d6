#pragma once
#include "platform/sdl/backend_only.hpp"
// The folder the platform gives an app for its own files (on a desktop, the user's data folder
// for the app; on a phone, the app's private storage), made if missing.

#include <filesystem>
#include <optional>
#include <string>

namespace engine::sdl {

// Nothing, with the reason in `error`, when the platform has none to give.
std::optional<std::filesystem::path> preferenceFolder(const std::string& appName,
                                                      std::string& error);

}  // namespace engine::sdl
