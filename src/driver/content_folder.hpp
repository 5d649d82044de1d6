#pragma once
// Where the game finds its content unless a flag names another folder.

#include <filesystem>

namespace makeover::driver {

// The folder "content" beside the executable, where an installed game keeps what it ships;
// otherwise the content the build made.
std::filesystem::path defaultContentFolder();

}  // namespace makeover::driver
