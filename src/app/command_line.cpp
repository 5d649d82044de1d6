/*
 * Turns the program's arguments into a map from flag name to the texts given for it, checked
 * against the caller's table of flags. Parsing settles only the shape: known names, no repeats,
 * enough values. Whether a text is a number in range is checked when a typed getter is called, so
 * that UsageError comes later than the ones from parsing. The usage text and the missing-value
 * error spell a flag the same way.
 */
#include "app/command_line.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace makeover::app {

namespace {
const Flag* find(std::span<const Flag> flags, std::string_view name) {
  auto it =
      std::find_if(flags.begin(), flags.end(), [name](const Flag& f) { return f.name == name; });
  return it == flags.end() ? nullptr : &*it;
}

// The whole of `text` read as a T, or nothing when it is not one.
template <class T>
std::optional<T> parsed(const std::string& text) {
  T v{};
  const char* end = text.data() + text.size();
  // from_chars skips no spaces and takes no plus sign, and it may stop early: "12x" gives 12 with
  // the stop at "x", so the stop is compared with the end. Empty text and a number too large for T
  // come back as an error code.
  const auto [stop, ec] = std::from_chars(text.data(), end, v);
  if (ec != std::errc() || stop != end) return std::nullopt;
  return v;
}

std::string spelled(const Flag& f) {
  std::string s(f.name);
  if (!f.valueName.empty()) s += " " + std::string(f.valueName);
  return s;
}
}  // namespace

CommandLine CommandLine::parse(std::span<const std::string_view> arguments,
                               std::span<const Flag> flags) {
  CommandLine out;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (!argument.starts_with("--")) {
      throw UsageError("unexpected argument \"" + std::string(argument) + "\"");
    }
    const std::size_t equals = argument.find('=');
    // Without '=' the position is npos and the whole argument is the name; "--scene=3" gives
    // "--scene".
    const std::string_view name = argument.substr(0, equals);
    const Flag* flag = find(flags, name);
    if (!flag) throw UsageError("unknown flag " + std::string(name));
    if (out.given_.contains(name)) throw UsageError(std::string(name) + " is given twice");
    std::vector<std::string> values;
    if (flag->valueName.empty()) {
      if (equals != std::string_view::npos) {
        throw UsageError(std::string(name) + " takes no value");
      }
      // One empty text stands for a flag without a value, so value() has a first element to
      // return.
      values.emplace_back();
    } else {
      if (equals != std::string_view::npos) values.emplace_back(argument.substr(equals + 1));
      // "--" ends the values, so a forgotten value does not swallow the next flag, while "-5" is
      // still taken. A value that itself begins with "--" has to come after '='.
      while (static_cast<int>(values.size()) < flag->values && i + 1 < arguments.size() &&
             !arguments[i + 1].starts_with("--")) {
        values.emplace_back(arguments[++i]);
      }
      // The test for empty texts refuses "--scene=", which does fill the list.
      if (static_cast<int>(values.size()) < flag->values ||
          std::any_of(values.begin(), values.end(),
                      [](const std::string& v) { return v.empty(); })) {
        throw UsageError(std::string(name) + " needs a value: " + spelled(*flag));
      }
    }
    out.given_.emplace(std::string(name), std::move(values));
  }
  return out;
}

bool CommandLine::has(std::string_view flag) const {
  return given_.contains(flag);
}

std::optional<std::string> CommandLine::value(std::string_view flag) const {
  auto it = given_.find(flag);
  if (it == given_.end()) return std::nullopt;
  return it->second.front();
}

std::vector<std::string> CommandLine::values(std::string_view flag) const {
  auto it = given_.find(flag);
  return it == given_.end() ? std::vector<std::string>{} : it->second;
}

std::optional<long> CommandLine::wholeNumber(std::string_view flag, long min, long max) const {
  const auto text = value(flag);
  if (!text) return std::nullopt;
  const std::optional<long> v = parsed<long>(*text);
  if (!v || *v < min || *v > max) {
    throw UsageError(std::string(flag) + " must be a whole number from " + std::to_string(min) +
                     " to " + std::to_string(max) + ", not \"" + *text + "\"");
  }
  return *v;
}

std::optional<double> CommandLine::number(std::string_view flag, double min, double max) const {
  const auto text = value(flag);
  if (!text) return std::nullopt;
  const std::optional<double> v = parsed<double>(*text);
  // from_chars reads "inf" and "nan" as doubles, and nan would pass both range tests because its
  // comparisons are false.
  if (!v || !std::isfinite(*v) || *v < min || *v > max) {
    auto show = [](double d) {
      std::string s = std::to_string(d);
      // to_string writes six decimals: 0.500000 becomes 0.5, and 10.000000 stops at the point,
      // which then goes too, leaving 10.
      s.erase(s.find_last_not_of('0') + 1);
      if (s.ends_with('.')) s.pop_back();
      return s;
    };
    throw UsageError(std::string(flag) + " must be a number from " + show(min) + " to " +
                     show(max) + ", not \"" + *text + "\"");
  }
  return *v;
}

std::string usage(std::string_view program, std::span<const Flag> flags) {
  std::size_t width = 0;
  for (const Flag& f : flags) width = std::max(width, spelled(f).size());
  std::string out = "Usage: " + std::string(program) + " [options]\n\nOptions:\n";
  for (const Flag& f : flags) {
    const std::string s = spelled(f);
    out += "  " + s + std::string(width - s.size() + 2, ' ') + std::string(f.help) + "\n";
  }
  return out;
}

}  // namespace makeover::app
