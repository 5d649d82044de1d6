/*
 * Treats the photos folder itself as the store: nothing is cached, so each call reads the disk
 * afresh. list() builds the looks from the PNG files whose header gives a usable size, prune()
 * takes that sorted list and hands everything past the limit to remove(), and remove() deletes a
 * look's files. Failures are reported through error codes and messages instead of filesystem
 * exceptions, and one bad file does not stop the rest from being handled.
 */
#include "looks/kept_looks.hpp"

#include <algorithm>
#include <array>
#include <fstream>
#include <system_error>

#include "looks/makeover_recording.hpp"

namespace makeover {

namespace fs = std::filesystem;

namespace {

constexpr int kLargestSide = 16384;

// symlink_status looks at the link and not at what it points to, so a symbolic link is refused
// even when its target is a regular file. A missing file or a failed query gives another type and
// so false.
bool regularFile(const fs::path& file) {
  std::error_code ec;
  return fs::symlink_status(file, ec).type() == fs::file_type::regular;
}

}  // namespace

// Reads only the first 24 bytes: the 8-byte PNG signature, the header chunk's length and type,
// then width at byte 16 and height at byte 20. A shorter file fails the read and gives nothing.
std::optional<std::pair<int, int>> savedPictureSize(const fs::path& file) {
  constexpr std::array<unsigned char, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::ifstream in(file, std::ios::binary);
  std::array<unsigned char, 24> head{};
  if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
  if (!std::equal(kSignature.begin(), kSignature.end(), head.begin())) return std::nullopt;
  // PNG numbers are big-endian: the bytes 00 00 04 38 give 4 * 256 + 56 = 1080. A first byte of
  // 0x80 or more comes out negative or huge, depending on the size of long, and the range check
  // below refuses both.
  const auto word = [&head](std::size_t at) {
    return static_cast<long>(head[at]) << 24 | static_cast<long>(head[at + 1]) << 16 |
           static_cast<long>(head[at + 2]) << 8 | static_cast<long>(head[at + 3]);
  };
  const long w = word(16), h = word(20);
  if (w < 1 || h < 1 || w > kLargestSide || h > kLargestSide) return std::nullopt;
  return std::pair{static_cast<int>(w), static_cast<int>(h)};
}

std::vector<KeptLooks::Look> KeptLooks::list() const {
  std::vector<Look> out;
  std::error_code ec;
  if (fs::symlink_status(folder_, ec).type() != fs::file_type::directory) return out;
  // The error_code forms keep the loop from throwing; an error while stepping ends it, and the
  // looks found so far are still sorted and returned.
  for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path& file = it->path();
    if (file.extension() != ".png" || !regularFile(file)) continue;
    const auto size = savedPictureSize(file);
    if (!size) continue;
    Look look{file, std::nullopt, size->first, size->second, {}};
    std::error_code timeError;
    // On failure this yields the earliest possible time, so such a look sorts as the oldest.
    look.savedAt = fs::last_write_time(file, timeError);
    if (const fs::path record = recordBeside(file); regularFile(record)) look.record = record;
    out.push_back(std::move(look));
  }
  std::sort(out.begin(), out.end(), [](const Look& a, const Look& b) {
    // Equal times fall back to the file name, descending, which keeps the order definite; names
    // that differ only in their date-time stamp still come newest first.
    if (a.savedAt != b.savedAt) return a.savedAt > b.savedAt;
    return a.picture.filename() > b.picture.filename();
  });
  return out;
}

std::size_t KeptLooks::prune(engine::Log& log) const {
  const std::vector<Look> looks = list();
  std::size_t gone = 0;
  // Relies on list() being newest first: with 63 looks, indexes 60, 61 and 62 go. A look that
  // cannot be deleted is logged and the loop goes on to the next.
  for (std::size_t i = kMostLooks; i < looks.size(); ++i) {
    std::string error;
    if (remove(looks[i], error)) {
      ++gone;
    } else {
      log.write("error: an old look could not be deleted: " + error);
    }
  }
  if (gone > 0) {
    log.write("Kept the newest " + std::to_string(kMostLooks) + " looks; deleted " +
              std::to_string(gone) + " older ones");
  }
  return gone;
}

bool KeptLooks::remove(const Look& look, std::string& error) const {
  std::error_code ec;
  // The record goes first: if it cannot be deleted, the picture stays too, and the look is still
  // listed and can be tried again. fs::remove returns false without an error when the file is
  // already gone, so only a set error code counts as failure.
  if (look.record && regularFile(*look.record) && !fs::remove(*look.record, ec) && ec) {
    error = "cannot delete " + look.record->string() + ": " + ec.message();
    return false;
  }
  if (regularFile(look.picture) && !fs::remove(look.picture, ec) && ec) {
    error = "cannot delete " + look.picture.string() + ": " + ec.message();
    return false;
  }
  return true;
}

}  // namespace makeover
