/*
 * Loads one word table per offered language and holds each to the shape of the English one. The
 * English table is checked first, because the comparison takes every English value to be either a
 * text or a list. Last, the folder itself is searched for entries that belong to no offered
 * language.
 */
#include "word_tables.hpp"

#include <algorithm>

#include "content_error.hpp"
#include "fields.hpp"
#include "flow/grownup_words.hpp"
#include "text_file.hpp"

namespace makeover::content {

namespace fs = std::filesystem;

namespace {

// Compares keys in both directions, so neither an extra nor a missing one passes. English is also
// compared with itself, which is where an empty English text is caught.
void checkAgainst(const WordTable& table, const nlohmann::json& english) {
  const Fields f(table.words, table.file.string(), "");
  for (const auto& [key, value] : table.words.items()) {
    if (!english.contains(key)) f.fail(key, "is no key of the English words");
  }
  for (const auto& [key, model] : english.items()) {
    if (!table.words.contains(key)) f.fail(key, "is missing");
    if (model.is_string()) {
      if (f.text(key).empty()) f.fail(key, "must not be empty");
      continue;
    }
    const std::vector<std::string> list = f.texts(key);  // refuses empty entries
    if (list.size() != model.size()) {
      f.fail(key, "holds " + std::to_string(list.size()) + " entries; English has " +
                      std::to_string(model.size()));
    }
  }
}

}  // namespace

// A key that is absent or holds no list of texts raises the JSON library's own exception, not a
// ContentError.
std::vector<std::string> WordTables::englishList(const std::string& key) const {
  return english().at(key).get<std::vector<std::string>>();
}

WordTables readWordTables(const fs::path& contentFolder) {
  WordTables out;
  for (std::string_view code : GrownupWords::kLanguages) {
    const fs::path file = contentFolder / "languages" / (std::string(code) + ".json");
    WordTable t{std::string(code), file, readJson(file)};
    if (!t.words.is_object()) throw ContentError(file.string() + ": must be an object");
    // Tables keep the order of kLanguages, and english() takes the first, so English must lead
    // that list.
    out.tables.push_back(std::move(t));
  }
  // Refers into the vector's first element; adding tables after this point could leave it
  // dangling.
  const nlohmann::json& english = out.english();
  const Fields f(english, out.tables.front().file.string(), "");
  for (const auto& [key, value] : english.items()) {
    if (!value.is_string() && !value.is_array()) f.fail(key, "must be a text or a list of texts");
    if (value.is_array()) f.texts(key);
  }
  if (f.texts("digits").size() != 10) f.fail("digits", "must name the digits 0 to 9");
  for (const WordTable& t : out.tables) checkAgainst(t, english);
  for (const fs::directory_entry& e : fs::directory_iterator(contentFolder / "languages")) {
    // Only the name without its extension counts: "en.json" gives "en", while a stray "notes.txt"
    // stops the build.
    const std::string stem = e.path().stem().string();
    const bool offered = std::find(GrownupWords::kLanguages.begin(), GrownupWords::kLanguages.end(),
                                   stem) != GrownupWords::kLanguages.end();
    if (!offered) {
      throw ContentError(e.path().string() + ": the game offers no language \"" + stem +
                         "\" (GrownupWords::kLanguages)");
    }
  }
  return out;
}

}  // namespace makeover::content
