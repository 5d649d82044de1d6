#pragma once
// How the engine reads its content files (scenes, catalogues). On the desktop plain files do;
// a platform whose content lives elsewhere (a phone's app package, a browser's preloaded files)
// gives the runtime a reader of its own. The stored files are read within their limit the same
// way.

#include <filesystem>
#include <functional>
#include <istream>
#include <optional>
#include <string>

namespace engine {

// The whole file, or nothing with the reason in `error`.
using FileReader = std::function<std::optional<std::string>(const std::filesystem::path& file,
                                                            std::string& error)>;

// Reads plain files: regular files of at most limits::kMaxContentFileBytes.
std::optional<std::string> readPlainFile(const std::filesystem::path& file, std::string& error);

// Reads `in` to its end in pieces and gives up once it holds more than `limit` bytes, so a file
// that is too large, or grows while it is read, costs no more than the limit. Nothing when it is
// larger (`tooLarge` is then set) or reading failed.
std::optional<std::string> readAtMost(std::istream& in, std::size_t limit, bool& tooLarge);

}  // namespace engine
