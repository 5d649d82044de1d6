#pragma once
// A request's arguments, read by type. Every failure throws RequestError with a message that
// names the command and the argument, so that a test sees at once what it got wrong.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace makeover::driver {

class RequestError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Arguments {
 public:
  // `context` names what is read ("load", "script: ads"); `reserved` is a key that is not an
  // argument (the command's own "cmd").
  Arguments(const nlohmann::json& body, std::string context, std::string_view reserved = {});

  // Refuses any key that is not one of these.
  void allowOnly(std::initializer_list<std::string_view> known) const;
  bool has(std::string_view key) const;

  std::uint64_t objectId(std::string_view key) const;
  std::int64_t wholeNumber(std::string_view key, std::int64_t min, std::int64_t max) const;
  double number(std::string_view key) const;
  double number(std::string_view key, double min, double max) const;
  std::string text(std::string_view key) const;
  bool flag(std::string_view key) const;
  std::optional<bool> optionalFlag(std::string_view key) const;
  // A nested object of arguments.
  Arguments section(std::string_view key) const;

  [[noreturn]] void fail(const std::string& what) const;

 private:
  const nlohmann::json& required(std::string_view key) const;
  [[noreturn]] void mustBe(std::string_view key, const std::string& what) const;

  const nlohmann::json& body_;
  std::string context_;
  std::string_view reserved_;
};

}  // namespace makeover::driver
