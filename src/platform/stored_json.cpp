/*
 * Reads stored JSON files and moves unusable ones out of the way. readStoredJson() tells a missing
 * file from one that is there but cannot be used, and gives the reason for the latter. setAside()
 * renames a file to a numbered ".bad" name beside it and deletes the oldest such copies beyond
 * kKeptSetAsides.
 */
#include "platform/stored_json.hpp"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>

#include "platform/bounded_json.hpp"
#include "platform/input_limits.hpp"
#include "platform/regular_file.hpp"

namespace engine {

StoredJson readStoredJson(const std::filesystem::path& file) {
  StoredJson out;
  const auto unusable = [&out](std::string why) {
    out.state = StoredJson::State::Unusable;
    out.problem = std::move(why);
    return out;
  };
  constexpr const char* kKind = "a stored file";
  OpenedFile opened = openRegularFile(file, limits::kMaxStoredFileBytes, kKind);
  // Set before the refusals are sorted out, so a caller learns it for an unusable file too.
  out.regularFile = opened.regular;
  switch (opened.refusal) {
    case FileRefusal::None:
      break;
    case FileRefusal::Missing:
      // The state is still Missing, its starting value, and no problem text is set.
      return out;
    case FileRefusal::NotRegular:
      return unusable("not a regular file");
    case FileRefusal::TooLarge:
      return unusable("larger than " + std::to_string(limits::kMaxStoredFileBytes) + " bytes");
    case FileRefusal::Unreadable:
      return unusable("unreadable: " + opened.error);
  }
  std::string error;
  const std::optional<std::string> text =
      readRest(*opened.file, limits::kMaxStoredFileBytes, kKind, error);
  if (!text) return unusable("unreadable: " + error);

  JsonRefusal refusal;
  auto value = parseBoundedJson(*text, limits::kMaxStoredFileBytes, refusal);
  if (!value) return unusable("not valid JSON: " + refusal.message);
  out.value = std::move(*value);
  out.state = StoredJson::State::Read;
  return out;
}

namespace {

// The number of a set-aside name of `file` ("settings.json.bad.3": 3; the single
// "settings.json.bad" of earlier versions: 0, the oldest); nothing for other names.
std::optional<std::uint64_t> setAsideNumber(const std::string& name, const std::string& file) {
  const std::string stem = file + ".bad";
  if (name == stem) return 0;
  if (name.size() <= stem.size() + 1 || name.compare(0, stem.size() + 1, stem + ".") != 0) {
    return std::nullopt;
  }
  const std::string digits = name.substr(stem.size() + 1);
  // Eighteen digits fit in 64 bits with room to spare, so neither std::stoull nor the later + 1
  // can overflow.
  if (digits.size() > 18 || digits.find_first_not_of("0123456789") != std::string::npos) {
    return std::nullopt;
  }
  return std::stoull(digits);
}

}  // namespace

SetAside setAside(const std::filesystem::path& file) {
  SetAside out;
  std::filesystem::path folder = file.parent_path();
  // A bare file name has an empty parent path, which cannot be listed; "." is the same folder.
  if (folder.empty()) folder = ".";
  const std::string name = file.filename().string();
  std::map<std::uint64_t, std::filesystem::path> kept;  // oldest first
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (auto n = setAsideNumber(entry.path().filename().string(), name)) kept[*n] = entry.path();
  }
  if (ec) {
    out.failure = "cannot look into " + folder.string() + ": " + ec.message();
    return out;
  }
  // One above the highest number, not the first gap: with ".bad" (0) and ".bad.3" kept, the next
  // is ".bad.4". Numbers therefore follow age, which the deletion below relies on.
  const std::uint64_t next = kept.empty() ? 1 : kept.rbegin()->first + 1;
  out.keptAs = folder / (name + ".bad." + std::to_string(next));
  // The name is new (no number is used twice), so nothing kept earlier is replaced.
  if (std::rename(file.c_str(), out.keptAs.c_str()) != 0) {
    out.failure = std::strerror(errno);
    return out;
  }
  kept[next] = out.keptAs;
  // The map is sorted by number, so begin() is the oldest. A failed removal is not reported, since
  // the file itself has already been set aside.
  while (kept.size() > kKeptSetAsides) {
    std::filesystem::remove(kept.begin()->second, ec);
    kept.erase(kept.begin());
  }
  return out;
}

}  // namespace engine
