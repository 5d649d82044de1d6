/*
 * Names temporary files so that a later run can tell which ones were left behind. Each name
 * carries the process id, a counter and a random salt that stays the same for the whole process.
 * removeStaleTemporaries() takes names apart again and deletes the regular files whose maker is
 * gone. The format in temporaryNameFor() and the checks in parsed() must change together.
 */
#include "platform/temporary_files.hpp"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <random>
#include <string_view>

namespace engine {

namespace {

unsigned processSalt() {
  static const unsigned salt = static_cast<unsigned>(std::random_device{}() & 0xffffffffu);
  return salt;
}

struct TemporaryName {
  long pid = 0;
  unsigned salt = 0;
};

bool allOf(std::string_view text, std::string_view characters) {
  return !text.empty() && text.find_first_not_of(characters) == std::string_view::npos;
}

// The process and salt of a name made by temporaryNameFor(), if it is one.
std::optional<TemporaryName> parsed(std::string_view name) {
  constexpr std::string_view kEnd = ".tmp";
  if (!name.ends_with(kEnd)) return std::nullopt;
  name.remove_suffix(kEnd.size());
  std::string_view fields[3];  // pid, n, salt, taken from the end
  // Reading from the end lets the target's name hold dots itself: "a.json.41.0.0000beef.tmp" gives
  // salt 0000beef, n 0 and pid 41, and leaves "a.json".
  for (int i = 2; i >= 0; --i) {
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0) return std::nullopt;
    fields[i] = name.substr(dot + 1);
    name = name.substr(0, dot);
  }
  // At most nine digits keep the pid within a long, and exactly eight hex digits match the %08x of
  // the salt.
  if (!allOf(fields[0], "0123456789") || fields[0].size() > 9 || !allOf(fields[1], "0123456789") ||
      fields[2].size() != 8 || !allOf(fields[2], "0123456789abcdef")) {
    return std::nullopt;
  }
  return TemporaryName{std::stol(std::string(fields[0])),
                       static_cast<unsigned>(std::stoul(std::string(fields[2]), nullptr, 16))};
}

bool stale(const TemporaryName& name) {
  // Process ids are reused: our own pid with another salt comes from an earlier process, while our
  // own salt marks a file perhaps still being written.
  if (name.pid == static_cast<long>(::getpid())) return name.salt != processSalt();
  return !processIsRunning(name.pid);
}

}  // namespace

std::filesystem::path temporaryNameFor(const std::filesystem::path& target) {
  static std::atomic<unsigned> counter{0};
  char suffix[64];
  std::snprintf(suffix, sizeof suffix, ".%ld.%u.%08x.tmp", static_cast<long>(::getpid()),
                counter.fetch_add(1), processSalt());
  std::filesystem::path temporary = target;
  temporary += suffix;
  return temporary;
}

bool processIsRunning(long pid) {
  // For kill(), zero and negative ids mean process groups, not one process.
  if (pid <= 0) return false;
  // Signal 0 only tests for existence. An error other than ESRCH, such as EPERM, still means that
  // the process exists.
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH;
}

void removeStaleTemporaries(const std::filesystem::path& folder, Log& log) {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    const auto name = parsed(entry.path().filename().string());
    if (!name || !stale(*name)) continue;
    std::error_code typeError;
    // The link test comes first because is_regular_file() follows links.
    if (!entry.is_symlink(typeError) && entry.is_regular_file(typeError) &&
        std::filesystem::remove(entry.path(), typeError)) {
      log.write("removed " + entry.path().string() +
                ", left by a run that ended in the middle of a write");
    }
  }
}

}  // namespace engine
