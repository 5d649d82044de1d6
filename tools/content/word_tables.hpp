#pragma once
// The words a parent reads, one table per language: content/languages/<code>.json, a JSON
// object of texts and lists of texts under the same keys in every language. The builder checks
// them (every language the game offers has a table; every table has exactly English's keys, a
// text where English has one, a list as long as English's, nothing empty) and ships them.

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace makeover::content {

struct WordTable {
  std::string code;  // "en", "hi", ...
  std::filesystem::path file;
  nlohmann::json words;
};

struct WordTables {
  std::vector<WordTable> tables;  // English first

  const nlohmann::json& english() const { return tables.front().words; }
  std::vector<std::string> englishList(const std::string& key) const;
};

// Throws ContentError naming the file and the key.
WordTables readWordTables(const std::filesystem::path& contentFolder);

}  // namespace makeover::content
