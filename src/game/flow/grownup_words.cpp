/*
 * Looks up the parents' words in one table per language and tracks which language is current. On
 * first use, instance loads the tables, then picks the system language, then calls follow; the
 * order matters, because a language counts as available once its table is loaded. After that the
 * stored setting leads: chooseNext writes it, and follow turns it into current_ and a higher
 * version_. Lookups try the current table, then English, then a fallback that needs no table.
 */
#include "flow/grownup_words.hpp"

#include <algorithm>
#include <cctype>

#include "platform/bounded_json.hpp"
#include "platform/class_registry.hpp"
#include "platform/input_limits.hpp"
#include "platform/runtime.hpp"

namespace makeover {

namespace {
// "pt-BR" and "pt_BR" speak "pt".
std::string primaryTag(std::string tag) {
  // Without a separator the search gives npos, and substr then keeps the whole tag.
  tag = tag.substr(0, tag.find_first_of("-_"));
  std::transform(tag.begin(), tag.end(), tag.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return tag;
}
}  // namespace

GrownupWords& GrownupWords::instance(engine::Runtime& runtime) {
  if (auto* words = runtime.findBehaviour<GrownupWords>()) return *words;
  engine::GameObject& holder = runtime.createObject("grownupwords");
  runtime.keepAcrossLoads(holder);
  auto& words = holder.add<GrownupWords>();
  words.load();
  if (const engine::PreferredLanguages* system = runtime.services().languages) {
    for (const std::string& tag : system->preferred()) {
      // The system's order decides: for "ja-JP", "pt-BR" the first has no table, so "pt" is taken.
      // With no match systemLanguage_ stays "en".
      if (!words.table(primaryTag(tag))) continue;
      words.systemLanguage_ = primaryTag(tag);
      break;
    }
  }
  words.follow();
  return words;
}

void GrownupWords::load() {
  for (std::string_view code : kLanguages) {
    const std::filesystem::path file =
        runtime().contentDirectory() / "languages" / (std::string(code) + ".json");
    std::error_code missing;
    // The error_code overload reports a failed check as false instead of throwing.
    if (!std::filesystem::exists(file, missing)) continue;  // content without words: the keys
    std::string error;
    const std::optional<std::string> bytes = runtime().readFile(file, error);
    engine::JsonRefusal refusal;
    const std::optional<nlohmann::json> json =
        bytes ? engine::parseBoundedJson(*bytes, engine::limits::kMaxContentFileBytes, refusal)
              : std::nullopt;
    if (!json || !json->is_object()) {
      runtime().log().write("error: words of \"" + std::string(code) + "\": " + file.string() +
                            ": " + (bytes ? refusal.message : error));
      continue;
    }
    // Made even for an empty object, so such a language still counts as having a table.
    Table& t = tables_[std::string(code)];
    for (const auto& [key, value] : json->items()) {
      if (value.is_string()) t.texts[key] = value.get<std::string>();
      // An array without strings still leaves an entry, and list() then returns that empty list
      // without trying English.
      if (!value.is_array()) continue;
      std::vector<std::string>& list = t.lists[key];
      for (const nlohmann::json& v : value) {
        if (v.is_string()) list.push_back(v.get<std::string>());
      }
    }
  }
}

const GrownupWords::Table* GrownupWords::table(std::string_view code) const {
  auto it = tables_.find(code);
  return it == tables_.end() ? nullptr : &it->second;
}

std::string GrownupWords::chosenLanguage() const {
  if (const auto stored = runtime().settings().get(kLanguageSetting); stored && table(*stored))
    return *stored;
  return systemLanguage_;
}

void GrownupWords::follow() {
  std::string chosen = chosenLanguage();
  // version_ is 0 on the first call, which lets it through even when the choice equals the initial
  // "en"; version_ is therefore at least 1 once instance returns.
  if (chosen == current_ && version_ > 0) return;
  current_ = std::move(chosen);
  ++version_;
}

void GrownupWords::onUpdate() {
  follow();
}

std::string GrownupWords::text(std::string_view key, std::string_view otherwise) const {
  for (std::string_view code : {std::string_view(current_), std::string_view("en")}) {
    if (const Table* t = table(code)) {
      if (auto it = t->texts.find(key); it != t->texts.end()) return it->second;
    }
  }
  return std::string(otherwise.empty() ? key : otherwise);  // shows where words are missing
}

// The reference points into tables_ or at a static, so it outlives the call.
const std::vector<std::string>& GrownupWords::list(std::string_view key) const {
  for (std::string_view code : {std::string_view(current_), std::string_view("en")}) {
    if (const Table* t = table(code)) {
      if (auto it = t->lists.find(key); it != t->lists.end()) return it->second;
    }
  }
  static const std::vector<std::string> none;
  return none;
}

const std::string& GrownupWords::digit(int d) const {
  const std::vector<std::string>& digits = list("digits");
  // A missing or short list falls back to numerals. With ten entries, 12 is clamped to "9" and -1
  // to "0".
  if (d >= 0 && static_cast<std::size_t>(d) < digits.size())
    return digits[static_cast<std::size_t>(d)];
  static const std::array<std::string, 10> numerals = {"0", "1", "2", "3", "4",
                                                       "5", "6", "7", "8", "9"};
  return numerals[static_cast<std::size_t>(std::clamp(d, 0, 9))];
}

void GrownupWords::chooseNext() {
  auto at = std::find(kLanguages.begin(), kLanguages.end(), current_);
  for (std::size_t step = 0; step < kLanguages.size(); ++step) {
    // Steps past languages without a table and wraps from "hi" to "en". Ten steps at most lead
    // back to the start, so a lone language chooses itself.
    at = (at == kLanguages.end() || at + 1 == kLanguages.end()) ? kLanguages.begin() : at + 1;
    if (table(*at)) break;
  }
  runtime().settings().set(kLanguageSetting, std::string(*at));
  // Applied now, so that language() and version() are right before the next frame.
  follow();
}

void GrownupWords::registerClass(engine::ClassRegistry& registry) {
  registry.add<GrownupWords>("GrownupWords").privateField("language", &GrownupWords::current_);
}

}  // namespace makeover
