/*
 * Recognises, unpacks and packs gzip data in memory through zlib. Without zlib the same functions
 * exist but refuse, and canGzip tells callers which build they have. Each zlib stream that was set
 * up is ended on every way out.
 */
#include "platform/gzip_text.hpp"

#ifdef MAKEOVER_HAS_ZLIB
#include <zlib.h>
#endif

namespace engine {

// Looks only at gzip's two leading magic bytes; the rest may still be corrupt.
bool isGzipped(std::string_view bytes) {
  return bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0x1f &&
         static_cast<unsigned char>(bytes[1]) == 0x8b;
}

#ifdef MAKEOVER_HAS_ZLIB
std::optional<std::string> inflateGzip(std::string_view bytes, std::size_t limit,
                                       std::string& error, std::string_view what) {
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
    // Checking after each chunk stops a small input that inflates hugely: the text passes the
    // limit by at most one chunk of 65536 bytes.
    if (text.size() > limit) {
      inflateEnd(&stream);
      error = "holds more than the " + std::to_string(limit) + " bytes " + std::string(what) +
              " may hold, once inflated";
      return std::nullopt;
    }
    if (status == Z_BUF_ERROR && stream.avail_in == 0) break;  // the input ends early
  }
  inflateEnd(&stream);
  // Success needs the end of the gzip stream and no input left over, so bytes after the first
  // stream are refused too.
  if (status != Z_STREAM_END || stream.avail_in != 0) {
    error = "cannot be inflated (corrupt or cut short)";
    return std::nullopt;
  }
  return text;
}

bool canGzip() {
  return true;
}

std::optional<std::string> gzipText(std::string_view text) {
  z_stream stream{};
  constexpr int kGzipWrapper = 15 + 16;
  constexpr int kMemoryLevel = 8;
  if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, kGzipWrapper, kMemoryLevel,
                   Z_DEFAULT_STRATEGY) != Z_OK) {
    return std::nullopt;
  }
  // deflateBound gives the worst-case size, so a single deflate call with Z_FINISH can complete
  // without growing the buffer.
  std::string out(deflateBound(&stream, static_cast<uLong>(text.size())), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  stream.avail_in = static_cast<uInt>(text.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  const int status = deflate(&stream, Z_FINISH);
  // Cuts the worst-case buffer down to the bytes written, read from the stream before it is ended.
  out.resize(stream.total_out);
  deflateEnd(&stream);
  if (status != Z_STREAM_END) return std::nullopt;
  return out;
}
#else
std::optional<std::string> inflateGzip(std::string_view, std::size_t, std::string& error,
                                       std::string_view) {
  error = "is compressed, which this build cannot read";
  return std::nullopt;
}

bool canGzip() {
  return false;
}

// Gives the same empty answer as a failed compression; canGzip tells the two apart.
std::optional<std::string> gzipText(std::string_view) {
  return std::nullopt;
}
#endif

}  // namespace engine
