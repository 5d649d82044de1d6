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
// `limit` bytes once inflated, or a build without the inflater (the browser's, whose copy of
// the content is not compressed).
std::optional<std::string> inflateGzip(std::string_view bytes, std::size_t limit,
                                       std::string& error);

}  // namespace engine
