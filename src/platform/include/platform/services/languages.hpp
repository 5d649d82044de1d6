#pragma once
// The languages the player's system or browser is set to, most preferred first, as language
// tags ("pt-BR", "hi", "en-GB"). A fixed list stands in for tests and headless runs.

#include <string>
#include <vector>

namespace engine {

class PreferredLanguages {
 public:
  virtual ~PreferredLanguages() = default;
  virtual std::vector<std::string> preferred() const = 0;
};

class FixedLanguages final : public PreferredLanguages {
 public:
  std::vector<std::string> languages{"en"};
  std::vector<std::string> preferred() const override { return languages; }
};

}  // namespace engine
