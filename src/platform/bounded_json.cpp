/*
 * Refuses overlong text and NUL bytes first, then parses by events: nlohmann's parser calls
 * BoundedBuilder, which passes each event to the library's DOM builder and so fills the value. A
 * callback that returns false stops the parse, with the reason already stored in the refusal. The
 * size of keys_ is the current nesting depth, and its last entry names the key for a number out of
 * range.
 */
#include "platform/bounded_json.hpp"

#include <vector>

#include "platform/input_limits.hpp"

namespace engine {

namespace {

using nlohmann::json;

// nlohmann's messages start with a tag ("[json.exception.parse_error.101] ") that says
// nothing to the reader.
std::string withoutTag(const std::string& what) {
  const auto end = what.find("] ");
  return what.starts_with("[json.exception") && end != std::string::npos ? what.substr(end + 2)
                                                                         : what;
}

// Builds the value through nlohmann's own DOM builder while counting the nesting and keeping
// the key being read, so that a refusal can say where it happened.
class BoundedBuilder {
 public:
  // The false turns off exceptions in the DOM builder; failures are reported through parse_error
  // instead.
  BoundedBuilder(json& out, JsonRefusal& refusal) : dom_(out, false), refusal_(refusal) {}

  bool null() { return dom_.null(); }
  bool boolean(bool v) { return dom_.boolean(v); }
  bool number_integer(json::number_integer_t v) { return dom_.number_integer(v); }
  bool number_unsigned(json::number_unsigned_t v) { return dom_.number_unsigned(v); }
  bool number_float(json::number_float_t v, const std::string& s) {
    return dom_.number_float(v, s);
  }
  bool string(std::string& v) { return dom_.string(v); }
  bool binary(json::binary_t& v) { return dom_.binary(v); }
  bool start_object(std::size_t n) { return enter() && dom_.start_object(n); }
  bool key(std::string& k) {
    // An entry exists here because a key can only follow start_object, which pushed one.
    keys_.back() = k;
    return dom_.key(k);
  }
  bool end_object() {
    keys_.pop_back();
    return dom_.end_object();
  }
  bool start_array(std::size_t n) { return enter() && dom_.start_array(n); }
  bool end_array() {
    keys_.pop_back();
    return dom_.end_array();
  }
  bool parse_error(std::size_t, const std::string& token, const nlohmann::detail::exception& e) {
    // 406 is nlohmann's id for a number too large for a double, such as 1e999. Inside a list the
    // last key is empty, so the message then leaves the key out.
    if (e.id == 406) {
      refusal_.kind = JsonRefusal::Kind::NumberOutOfRange;
      refusal_.key = keys_.empty() ? std::string() : keys_.back();
      refusal_.message = "the number " + excerpt(token) +
                         (refusal_.key.empty() ? "" : " of \"" + excerpt(refusal_.key) + "\"") +
                         " is out of range";
    } else {
      refusal_.kind = JsonRefusal::Kind::Syntax;
      refusal_.message = withoutTag(e.what());
    }
    return false;
  }

 private:
  bool enter() {
    // Tested before the push, so a limit of 3 would allow three open levels and refuse the fourth.
    if (keys_.size() >= static_cast<std::size_t>(limits::kMaxJsonDepth)) {
      refusal_.kind = JsonRefusal::Kind::TooDeep;
      refusal_.message = "nested deeper than " + std::to_string(limits::kMaxJsonDepth) + " levels";
      return false;
    }
    keys_.emplace_back();
    return true;
  }

  nlohmann::detail::json_sax_dom_parser<json> dom_;
  JsonRefusal& refusal_;
  std::vector<std::string> keys_;  // per open object or list: its last key
};

}  // namespace

std::optional<json> parseBoundedJson(std::string_view text, std::size_t maxBytes,
                                     JsonRefusal& refusal) {
  if (text.size() > maxBytes) {
    refusal = {JsonRefusal::Kind::TooLong,
               std::to_string(text.size()) + " bytes, more than the " + std::to_string(maxBytes) +
                   " allowed",
               {}};
    return std::nullopt;
  }
  // The position counts from zero: a NUL after "ab" is reported at byte 2.
  if (const auto nul = text.find('\0'); nul != std::string_view::npos) {
    refusal = {JsonRefusal::Kind::NulByte, "a NUL byte at byte " + std::to_string(nul), {}};
    return std::nullopt;
  }
  json value;
  BoundedBuilder builder(value, refusal);
  // On failure the partly built value is dropped, and the caller gets only the refusal.
  if (!json::sax_parse(text.begin(), text.end(), &builder)) return std::nullopt;
  return value;
}

// The dots come on top of the limit: 41 bytes cut at 40 give 43.
std::string excerpt(std::string_view text, std::size_t maxChars) {
  if (text.size() <= maxChars) return std::string(text);
  return std::string(text.substr(0, maxChars)) + "...";
}

// Invalid UTF-8 is replaced, because dump would otherwise throw while an error message is being
// built.
std::string valueExcerpt(const json& value) {
  // Deep values cannot reach here: every parsed value is within the nesting limit.
  return excerpt(value.dump(-1, ' ', false, json::error_handler_t::replace));
}

}  // namespace engine
