#pragma once
// The temporary files an atomic replace writes (atomic_file.hpp) are named
// `<target>.<pid>.<n>.<salt>.tmp`: the process, a count of its own, and eight hex digits drawn
// once per process, so that a later process that happens to get the same id (a browser tab,
// a container) is told apart. A process killed in the middle of a write leaves its file behind;
// removeStaleTemporaries() clears those at the next start.

#include <filesystem>
#include <string>

#include "platform/log.hpp"

namespace engine {

// A new temporary name beside `target`, unique in this process.
std::filesystem::path temporaryNameFor(const std::filesystem::path& target);

// Whether `pid` names a process that is still there (one of another user's counts as there).
bool processIsRunning(long pid);

// Removes from `folder` (not its subfolders) the regular files named as temporary files of a
// process that has ended: another process id that no longer runs, or this one's with another
// salt. Nothing else is touched, links included. Each file removed is logged.
void removeStaleTemporaries(const std::filesystem::path& folder, Log& log);

}  // namespace engine
