/*
 * Compresses a whole string into one gzip stream in memory with zlib, and throws ContentError when
 * zlib cannot start or finish.
 */
#include "gzip_file.hpp"

#include <zlib.h>

#include "content_error.hpp"

namespace makeover::content {

std::string gzipped(const std::string& text) {
  z_stream stream{};
  constexpr int kGzip = 15 + 16;  // the largest window, with gzip's header and trailer
  if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, kGzip, 9, Z_DEFAULT_STRATEGY) != Z_OK) {
    throw ContentError("gzip: cannot start (no memory)");
  }
  // deflateBound gives the worst-case size for these settings, so a single Z_FINISH call has room
  // to end the stream; the resize below cuts the unused tail.
  std::string out(deflateBound(&stream, static_cast<uLong>(text.size())), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  stream.avail_in = static_cast<uInt>(text.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  const int status = deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  if (status != Z_STREAM_END) throw ContentError("gzip: cannot compress");
  return out;
}

}  // namespace makeover::content
