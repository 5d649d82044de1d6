#pragma once
// Parses JSON that comes from outside the program (scene files, stored files, driver requests)
// within the input limits. A NUL byte anywhere, a text longer than the caller allows, nesting
// deeper than limits::kMaxJsonDepth and a number beyond a double's range are refused like a
// syntax error, with the reason; a number out of range names the key that holds it.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

struct JsonRefusal {
  enum class Kind { Syntax, NulByte, TooLong, TooDeep, NumberOutOfRange };
  Kind kind = Kind::Syntax;
  std::string message;  // says what is wrong, quoting at most a short excerpt of the input
  std::string key;      // NumberOutOfRange: the key of the number ("" at the top level)
};

// The value, or nothing with the reason in `refusal`.
std::optional<nlohmann::json> parseBoundedJson(std::string_view text, std::size_t maxBytes,
                                               JsonRefusal& refusal);

// At most `maxChars` characters of `text`, with "..." when it was longer.
std::string excerpt(std::string_view text, std::size_t maxChars = 40);
// A JSON value written out, cut to a short excerpt.
std::string valueExcerpt(const nlohmann::json& value);

}  // namespace engine
