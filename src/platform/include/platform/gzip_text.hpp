#pragma once
// Content files may ship gzip-compressed (the scene files do, at a tenth of their size): a
// file that starts with gzip's magic bytes is inflated before it is parsed.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

bool isGzipped(std::string_view bytes);

// The inflated bytes, or nothing with the reason in `error`: corrupt or cut short, more than
// `limit` bytes once inflated (which `what` may hold, in the message), or a build without the
// inflater (the browser's, whose copy of the content is not compressed).
std::optional<std::string> inflateGzip(std::string_view bytes, std::size_t limit,
                                       std::string& error,
                                       std::string_view what = "a content file");

// Whether this build can compress (the browser's cannot).
bool canGzip();
// `text` gzip-compressed, or nothing in a build that cannot compress.
std::optional<std::string> gzipText(std::string_view text);

}  // namespace engine
