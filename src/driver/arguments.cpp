/*
 * Reads typed values out of a request's JSON object and turns each mismatch into a RequestError.
 * The typed readers look the key up through required, check the JSON type and only then convert,
 * while mustBe and fail put the context in front of the message. The reader holds a reference to
 * the body and a view of the reserved key, so both must outlive it and any section made from it.
 */
#include "driver/arguments.hpp"

#include <algorithm>

#include "driver/quoting.hpp"

namespace makeover::driver {

namespace {

// Bounds in messages read as a person would write them: 1.0 becomes "1", while 0.5 stays "0.5".
std::string numberText(double value) {
  std::string s = nlohmann::json(value).dump();
  return s.ends_with(".0") ? s.substr(0, s.size() - 2) : s;
}
}  // namespace

Arguments::Arguments(const nlohmann::json& body, std::string context, std::string_view reserved)
    : body_(body), context_(std::move(context)), reserved_(reserved) {}

void Arguments::fail(const std::string& what) const {
  throw RequestError(context_ + ": " + what);
}

void Arguments::mustBe(std::string_view key, const std::string& what) const {
  fail(inQuotes(key) + " must be " + what);
}

void Arguments::allowOnly(std::initializer_list<std::string_view> known) const {
  for (const auto& [key, value] : body_.items()) {
    if (key == reserved_ || std::find(known.begin(), known.end(), key) != known.end()) continue;
    // With no known arguments the list below would be empty, so this case has its own wording.
    if (known.size() == 0) fail("takes no arguments, but got " + inQuotes(key));
    std::string list;
    for (std::string_view k : known) list += (list.empty() ? "" : ", ") + inQuotes(k);
    fail("unknown argument " + inQuotes(key) + " (it takes " + list + ")");
  }
}

bool Arguments::has(std::string_view key) const {
  return body_.contains(key);
}

const nlohmann::json& Arguments::required(std::string_view key) const {
  auto it = body_.find(key);
  if (it == body_.end()) fail("needs " + inQuotes(key));
  return *it;
}

std::uint64_t Arguments::objectId(std::string_view key) const {
  const nlohmann::json& v = required(key);
  // The JSON parser stores whole numbers without a minus sign as unsigned, so -1 and 1.0 are both
  // refused here.
  if (!v.is_number_unsigned()) mustBe(key, "an object id (a whole number)");
  return v.get<std::uint64_t>();
}

std::int64_t Arguments::wholeNumber(std::string_view key, std::int64_t min,
                                    std::int64_t max) const {
  const nlohmann::json& v = required(key);
  const std::string range =
      "a whole number from " + std::to_string(min) + " to " + std::to_string(max);
  if (!v.is_number_integer()) mustBe(key, range);
  // Compared as unsigned before the conversion below. 18446744073709551615 would turn into -1 as a
  // signed number and could then pass a range that starts at -1.
  if (v.is_number_unsigned() && v.get<std::uint64_t>() > static_cast<std::uint64_t>(max)) {
    mustBe(key, range);
  }
  const auto n = v.get<std::int64_t>();
  if (n < min || n > max) mustBe(key, range);
  return n;
}

double Arguments::number(std::string_view key) const {
  const nlohmann::json& v = required(key);
  if (!v.is_number()) mustBe(key, "a number");
  return v.get<double>();
}

double Arguments::number(std::string_view key, double min, double max) const {
  const nlohmann::json& v = required(key);
  const std::string range = "a number from " + numberText(min) + " to " + numberText(max);
  if (!v.is_number()) mustBe(key, range);
  const double n = v.get<double>();
  // Written as a negated "inside" test so that NaN, for which both comparisons are false, is
  // refused too.
  if (!(n >= min && n <= max)) mustBe(key, range);
  return n;
}

std::string Arguments::text(std::string_view key) const {
  const nlohmann::json& v = required(key);
  if (!v.is_string()) mustBe(key, "a string");
  return v.get<std::string>();
}

bool Arguments::flag(std::string_view key) const {
  const nlohmann::json& v = required(key);
  if (!v.is_boolean()) mustBe(key, "true or false");
  return v.get<bool>();
}

std::optional<bool> Arguments::optionalFlag(std::string_view key) const {
  // Only a missing key gives nullopt. A key that holds null or a string still throws in flag.
  if (!has(key)) return std::nullopt;
  return flag(key);
}

Arguments Arguments::section(std::string_view key) const {
  const nlohmann::json& v = required(key);
  if (!v.is_object()) mustBe(key, "an object");
  // The nested reader refers into the same body and extends the context: "script" with key "ads"
  // reports as "script: ads".
  return Arguments(v, context_ + ": " + std::string(key));
}

}  // namespace makeover::driver
