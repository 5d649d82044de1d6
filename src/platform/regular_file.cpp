#include "platform/regular_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace engine {

RegularFile::~RegularFile() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

RegularFile::RegularFile(RegularFile&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)), size_(other.size_) {}

RegularFile& RegularFile::operator=(RegularFile&& other) noexcept {
  if (this != &other) {
    if (descriptor_ >= 0) ::close(descriptor_);
    descriptor_ = std::exchange(other.descriptor_, -1);
    size_ = other.size_;
  }
  return *this;
}

int RegularFile::release() {
  return std::exchange(descriptor_, -1);
}

namespace {

OpenedFile refused(FileRefusal why, std::string error) {
  OpenedFile out;
  out.refusal = why;
  out.error = std::move(error);
  return out;
}

OpenedFile refusedByErrno(int error) {
  return refused(
      error == ENOENT || error == ENOTDIR ? FileRefusal::Missing : FileRefusal::Unreadable,
      std::string("cannot be read (") + std::strerror(error) + ")");
}

// The refusal of a file whose status is `status`, if any.
std::optional<OpenedFile> refusalOf(const struct stat& status, std::uintmax_t limit,
                                    const char* kind) {
  if (!S_ISREG(status.st_mode)) {
    return refused(FileRefusal::NotRegular, "cannot be read (not a regular file)");
  }
  const auto size = static_cast<std::uintmax_t>(status.st_size);
  if (size <= limit) return std::nullopt;
  OpenedFile out =
      refused(FileRefusal::TooLarge, "is " + std::to_string(size) + " bytes, more than the " +
                                         std::to_string(limit) + " " + kind + " may hold");
  out.regular = true;
  return out;
}

}  // namespace

OpenedFile openRegularFile(const std::filesystem::path& path, std::uintmax_t limit,
                           const char* kind) {
  // Refused before it is opened: opening some devices already does something.
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return refusedByErrno(errno);
  if (auto refusal = refusalOf(status, limit, kind)) return std::move(*refusal);
  // O_NONBLOCK: should a FIFO have taken the file's place since, the open returns at once
  // and the second look refuses it.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    OpenedFile out = refusedByErrno(errno);
    out.regular = true;
    return out;
  }
  RegularFile file(fd, 0);
  if (::fstat(fd, &status) != 0) return refusedByErrno(errno);
  if (auto refusal = refusalOf(status, limit, kind)) return std::move(*refusal);
  // Reads of a regular file block as they always do: O_NONBLOCK is only for the open.
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  OpenedFile out;
  out.file.emplace(file.release(), static_cast<std::uintmax_t>(status.st_size));
  out.regular = true;
  return out;
}

std::optional<std::string> readRest(RegularFile& file, std::uintmax_t limit, const char* kind,
                                    std::string& error) {
  // Read straight into the text, sized for the file as it was at the open and one byte more,
  // so that the end shows without a second read and a file that grew is seen.
  std::string text;
  std::size_t filled = 0;
  text.resize(static_cast<std::size_t>(std::min(file.size(), limit)) + 1);
  for (;;) {
    if (filled == text.size()) {
      if (filled > limit) {
        error = "holds more than the " + std::to_string(limit) + " bytes " + kind + " may hold";
        return std::nullopt;
      }
      text.resize(std::min<std::uintmax_t>(std::max<std::size_t>(filled * 2, 16384), limit + 1));
    }
    const ssize_t n = ::read(file.descriptor(), text.data() + filled, text.size() - filled);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = std::string("cannot be read (") + std::strerror(errno) + ")";
      return std::nullopt;
    }
    if (n == 0) break;
    filled += static_cast<std::size_t>(n);
  }
  text.resize(filled);
  return text;
}

}  // namespace engine
