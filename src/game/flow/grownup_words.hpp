#pragma once
// The words a parent reads (the consent card, the parental gate, the parents' corner, the saved
// picture's note, the reminders), one table per language in the content folder's
// languages/<code>.json, read once. The language is the one a parent chose in the parents'
// corner (the stored setting "language"), else the first the system or browser preferred at
// launch that has a table, else English. The stored choice is looked at every frame, and each
// change counts up `version`, so that texts showing the words can follow. The child's path shows
// no words.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/behaviour.hpp"

namespace engine {
class ClassRegistry;
class Runtime;
}  // namespace engine

namespace makeover {

class GrownupWords : public engine::Behaviour {
 public:
  // Every language with a table, in the order the parents' corner offers them.
  static constexpr std::array<std::string_view, 10> kLanguages = {"en", "es", "fr", "de", "pt",
                                                                  "it", "pl", "tr", "id", "hi"};
  static constexpr const char* kLanguageSetting = "language";

  // The runtime's words, read (and kept across loads) the first time they are asked for.
  static GrownupWords& instance(engine::Runtime& runtime);

  // The text under `key` in the current language, falling back to English, then to
  // `otherwise` (the key itself when none is given).
  std::string text(std::string_view key, std::string_view otherwise = {}) const;
  // The list under `key` (reminders), likewise; empty when no table has it.
  const std::vector<std::string>& list(std::string_view key) const;
  // A digit, 0 to 9, in words.
  const std::string& digit(int d) const;

  const std::string& language() const { return current_; }
  std::uint64_t version() const { return version_; }
  // Stores the parent's choice: the next language after the current one, round to the first.
  void chooseNext();

  void onUpdate() override;

  static void registerClass(engine::ClassRegistry& registry);

 private:
  struct Table {
    std::map<std::string, std::string, std::less<>> texts;
    std::map<std::string, std::vector<std::string>, std::less<>> lists;
  };
  void load();
  std::string chosenLanguage() const;
  void follow();
  const Table* table(std::string_view code) const;

  std::map<std::string, Table, std::less<>> tables_;  // by language code
  std::string systemLanguage_ = "en";                 // the first the system offers with a table
  std::string current_ = "en";
  std::uint64_t version_ = 0;
};

}  // namespace makeover
