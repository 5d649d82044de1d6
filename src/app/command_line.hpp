#pragma once
// The command line read against a table of flags. Each flag may come once; a flag that takes a
// value has it in the next argument or after '=' ("--scene 3", "--scene=3"). An unknown flag, a
// missing value, a flag given twice or a stray word is a UsageError that says which.

#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace makeover::app {

struct Flag {
  std::string_view name;       // "--scene"
  std::string_view valueName;  // "N"; empty when the flag takes no value
  std::string_view help;
  int values = 1;  // how many arguments its value takes, when it takes one
};

class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class CommandLine {
 public:
  // The arguments after the program's name. Throws UsageError.
  static CommandLine parse(std::span<const std::string_view> arguments,
                           std::span<const Flag> flags);

  bool has(std::string_view flag) const;
  std::optional<std::string> value(std::string_view flag) const;
  // All the arguments of a flag that takes several; empty when it is absent.
  std::vector<std::string> values(std::string_view flag) const;
  // Typed values, nothing when the flag is absent; UsageError naming the flag when the value is
  // malformed or out of range.
  std::optional<long> wholeNumber(std::string_view flag, long min, long max) const;
  std::optional<double> number(std::string_view flag, double min, double max) const;

 private:
  std::map<std::string, std::vector<std::string>, std::less<>> given_;
};

// The usage text: a line for the program, then one line per flag.
std::string usage(std::string_view program, std::span<const Flag> flags);

}  // namespace makeover::app
