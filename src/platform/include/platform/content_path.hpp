#pragma once
// The one rule for a file named inside a content file (a scene's assets, the adverts'
// catalogue): a path relative to the content folder, with "/" alone between folders, that
// never climbs out of it with "..", and holds no NUL byte.

#include <optional>
#include <string>

namespace engine {

// Why `path` cannot name a content file, as a predicate ("leaves the content folder"); nothing
// when it can.
std::optional<std::string> contentPathProblem(const std::string& path);

}  // namespace engine
