#include "platform/atomic_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/temporary_files.hpp"

namespace engine {

namespace {

// Writes all of `data` to `fd`, retrying short writes; false with errno set on failure.
bool writeAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Creates a new file with a name of its own next to `target`. O_EXCL refuses whatever is
// already at the name, a symbolic link above all (the call never follows one), so the write
// cannot land in a file elsewhere; O_NOFOLLOW says the same for systems that read O_EXCL
// loosely. A name that is taken is tried again with another.
int createTemporary(const std::filesystem::path& target, std::filesystem::path& temporary) {
  for (int attempt = 0; attempt < 16; ++attempt) {
    temporary = temporaryNameFor(target);
    const int fd =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Makes a finished rename durable. Best effort: the new file is already in place.
void syncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::optional<std::string> replaceFile(const std::filesystem::path& target, std::string_view text) {
  std::filesystem::path folder = target.parent_path();
  if (folder.empty()) folder = ".";
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) return "cannot create folder " + folder.string() + ": " + ec.message();

  std::filesystem::path temporary;
  const int fd = createTemporary(target, temporary);
  if (fd < 0) return "cannot create " + temporary.string() + ": " + std::strerror(errno);
  std::string failure;
  if (!writeAll(fd, text)) {
    failure = std::string("cannot write: ") + std::strerror(errno);
  } else if (::fsync(fd) != 0) {
    failure = std::string("cannot flush: ") + std::strerror(errno);
  }
  if (::close(fd) != 0 && failure.empty()) {
    failure = std::string("cannot close: ") + std::strerror(errno);
  }
  if (failure.empty() && ::rename(temporary.c_str(), target.c_str()) != 0) {
    failure = std::string("cannot rename: ") + std::strerror(errno);
  }
  if (!failure.empty()) {
    ::unlink(temporary.c_str());
    return failure;
  }
  syncFolder(folder);
  return std::nullopt;
}

}  // namespace engine
