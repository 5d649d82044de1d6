#pragma once
// A file from outside the program opened for reading only when it is a regular file of at most
// a given size. Nothing waits: a FIFO, a device or a socket in a file's place is refused before
// it is opened (a plain open of a FIFO waits until something writes to it, forever in a child's
// hands), and the open itself cannot wait either, in case something else was put there
// meanwhile. The size is known before anything is read, so an oversized file costs one stat.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Owns an open descriptor of a regular file, and knows the file's size at the open.
class RegularFile {
 public:
  RegularFile(int descriptor, std::uintmax_t size) : descriptor_(descriptor), size_(size) {}
  ~RegularFile();
  RegularFile(RegularFile&& other) noexcept;
  RegularFile& operator=(RegularFile&& other) noexcept;
  RegularFile(const RegularFile&) = delete;
  RegularFile& operator=(const RegularFile&) = delete;

  int descriptor() const { return descriptor_; }
  std::uintmax_t size() const { return size_; }
  // Hands the descriptor over to the caller, who closes it.
  int release();

 private:
  int descriptor_ = -1;
  std::uintmax_t size_ = 0;
};

// What stands in the way of reading a file; `None` when it opened.
enum class FileRefusal { None, Missing, Unreadable, NotRegular, TooLarge };

struct OpenedFile {
  std::optional<RegularFile> file;
  FileRefusal refusal = FileRefusal::None;
  std::string error;     // when refused: "cannot be read (...)" or "is N bytes, more than ..."
  bool regular = false;  // a regular file is there, even when it could not be opened
};

// Opens `path` for reading when it is a regular file of at most `limit` bytes (following
// symbolic links, as a content folder laid out with links is fine). `kind` names the files the
// limit is for in the message, as in "a content file".
OpenedFile openRegularFile(const std::filesystem::path& path, std::uintmax_t limit,
                           const char* kind);

// The rest of an open file, read in pieces; nothing (with `error` set) when it holds more than
// `limit` bytes after all (it grew) or a read fails.
std::optional<std::string> readRest(RegularFile& file, std::uintmax_t limit, const char* kind,
                                    std::string& error);

}  // namespace engine
