/*
 * Reads a stored JSON file by ruling out one failure after another, so the value is filled in only
 * when every check has passed. A caller about to write over a file it could not use moves that
 * file away first with setAside().
 */
#include "platform/stored_json.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "platform/bounded_json.hpp"
#include "platform/file_reader.hpp"
#include "platform/input_limits.hpp"

namespace engine {

StoredJson readStoredJson(const std::filesystem::path& file) {
  StoredJson out;
  // Keeps what `out` already says: regularFile stays true for a file that is there but broken,
  // which tells Settings to set it aside before saving.
  const auto unusable = [&out](std::string why) {
    out.state = StoredJson::State::Unusable;
    out.problem = std::move(why);
    return out;
  };
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(file, ec);
  // Tested before `ec`, which may be set for a missing file too.
  if (status.type() == std::filesystem::file_type::not_found) return out;
  if (ec) return unusable("unreadable: " + ec.message());
  if (!std::filesystem::is_regular_file(status)) return unusable("not a regular file");
  out.regularFile = true;

  std::ifstream in(file, std::ios::binary);
  if (!in.is_open()) return unusable(std::string("unreadable: ") + std::strerror(errno));
  bool tooLarge = false;
  const std::optional<std::string> text = readAtMost(in, limits::kMaxStoredFileBytes, tooLarge);
  if (tooLarge) {
    return unusable("larger than " + std::to_string(limits::kMaxStoredFileBytes) + " bytes");
  }
  if (!text) return unusable("unreadable");

  JsonRefusal refusal;
  auto value = parseBoundedJson(*text, limits::kMaxStoredFileBytes, refusal);
  if (!value) return unusable("not valid JSON: " + refusal.message);
  out.value = std::move(*value);
  out.state = StoredJson::State::Read;
  return out;
}

std::filesystem::path setAsidePath(const std::filesystem::path& file) {
  std::filesystem::path bad = file;
  // += extends the name itself, where /= would add a folder level: settings.json becomes
  // settings.json.bad.
  bad += ".bad";
  return bad;
}

std::optional<std::string> setAside(const std::filesystem::path& file) {
  if (std::rename(file.c_str(), setAsidePath(file).c_str()) != 0) return std::strerror(errno);
  return std::nullopt;
}

}  // namespace engine
