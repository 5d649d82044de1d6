#pragma once
// Gzip compression for the scene files the content ships (the game inflates them as it reads
// them: platform/gzip_text.hpp). The same text always gives the same bytes: no time or name
// is stored in the header.

#include <string>

namespace makeover::content {

std::string gzipped(const std::string& text);

}  // namespace makeover::content
