/*
 * Recognises gzip data and inflates it in memory with zlib, in fixed pieces, checking the limit
 * after each one. Without zlib, inflateGzip reports that the build cannot read compressed files.
 */
#include "platform/gzip_text.hpp"

#ifdef MAKEOVER_HAS_ZLIB
#include <zlib.h>
#endif

namespace engine {

bool isGzipped(std::string_view bytes) {
  // The casts matter where char is signed: 0x8b would otherwise compare as a negative number.
  return bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0x1f &&
         static_cast<unsigned char>(bytes[1]) == 0x8b;
}

#ifdef MAKEOVER_HAS_ZLIB
std::optional<std::string> inflateGzip(std::string_view bytes, std::size_t limit,
                                       std::string& error) {
  z_stream stream{};
  constexpr int kGzipOnly = 15 + 16;  // the largest window, gzip's header and trailer
  if (inflateInit2(&stream, kGzipOnly) != Z_OK) {
    error = "cannot be inflated (no memory)";
    return std::nullopt;
  }
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  std::string text;
  char chunk[65536];
  int status = Z_OK;
  while (status == Z_OK) {
    stream.next_out = reinterpret_cast<Bytef*>(chunk);
    stream.avail_out = sizeof chunk;
    status = inflate(&stream, Z_NO_FLUSH);
    text.append(chunk, sizeof chunk - stream.avail_out);
    // Checking inside the loop stops a small input that expands enormously after at most one 64
    // KiB piece beyond the limit.
    if (text.size() > limit) {
      inflateEnd(&stream);
      error = "holds more than the " + std::to_string(limit) +
              " bytes a content file may hold, once inflated";
      return std::nullopt;
    }
    if (status == Z_BUF_ERROR && stream.avail_in == 0) break;  // the input ends early
  }
  inflateEnd(&stream);
  // Stream end is reached only once gzip's trailing checksum and length match; leftover input,
  // such as a second gzip member, is refused too.
  if (status != Z_STREAM_END || stream.avail_in != 0) {
    error = "cannot be inflated (corrupt or cut short)";
    return std::nullopt;
  }
  return text;
}
#else
std::optional<std::string> inflateGzip(std::string_view, std::size_t, std::string& error) {
  error = "is compressed, which this build cannot read";
  return std::nullopt;
}
#endif

}  // namespace engine
