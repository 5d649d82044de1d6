#pragma once
// Names and values in messages stand in double quotes.

#include <string>
#include <string_view>

namespace makeover::driver {

inline std::string inQuotes(std::string_view s) {
  return "\"" + std::string(s) + "\"";
}

}  // namespace makeover::driver
