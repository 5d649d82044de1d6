#pragma once
// How the engine reads its content files (scenes, catalogues). On the desktop plain files do;
// a platform whose content lives elsewhere (a phone's app package, a browser's preloaded files)
// gives the runtime a reader of its own.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {

// The whole file, or nothing with the reason in `error`.
using FileReader = std::function<std::optional<std::string>(const std::filesystem::path& file,
                                                            std::string& error)>;

// Reads plain files: regular files of at most limits::kMaxContentFileBytes, refused before they
// are opened otherwise (platform/regular_file.hpp).
std::optional<std::string> readPlainFile(const std::filesystem::path& file, std::string& error);

}  // namespace engine
