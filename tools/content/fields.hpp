#pragma once
// Reads one JSON object of a description, with messages that name the file and the place:
// "content/scenes/model-one.json: eyes.steps[2].tool: must be a text".

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "colour.hpp"
#include "geometry.hpp"

namespace makeover::content {

class Fields {
 public:
  // Throws ContentError unless `value` is a JSON object.
  Fields(const nlohmann::json& value, std::string file, std::string path);

  // "file: path" — where a message about this object points.
  std::string where() const;
  std::string where(std::string_view key) const;
  [[noreturn]] void fail(std::string_view key, const std::string& what) const;

  // Refuses keys outside the list, so that a misspelt key is not silently ignored.
  void only(std::initializer_list<std::string_view> keys) const;
  bool has(std::string_view key) const;

  std::string text(std::string_view key) const;
  std::string text(std::string_view key, std::string fallback) const;
  double number(std::string_view key) const;
  double number(std::string_view key, double fallback) const;
  int whole(std::string_view key) const;
  int whole(std::string_view key, int fallback) const;
  bool flag(std::string_view key, bool fallback) const;
  Colour colour(std::string_view key) const;
  Colour colour(std::string_view key, Colour fallback) const;
  std::vector<Colour> colours(std::string_view key) const;     // at least one
  std::vector<std::string> texts(std::string_view key) const;  // at least one, none empty
  Point point(std::string_view key) const;
  Fields object(std::string_view key) const;
  std::vector<Fields> objects(std::string_view key) const;  // a list of objects
  const nlohmann::json& raw(std::string_view key) const;

 private:
  const nlohmann::json& value_;
  std::string file_;
  std::string path_;
};

Colour colourFrom(const nlohmann::json& value, const Fields& owner, std::string_view key);

}  // namespace makeover::content
