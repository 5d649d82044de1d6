#include "platform/stored_json.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>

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
  out.regularFile = opened.regular;
  switch (opened.refusal) {
    case FileRefusal::None:
      break;
    case FileRefusal::Missing:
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

std::filesystem::path setAsidePath(const std::filesystem::path& file) {
  std::filesystem::path bad = file;
  bad += ".bad";
  return bad;
}

std::optional<std::string> setAside(const std::filesystem::path& file) {
  if (std::rename(file.c_str(), setAsidePath(file).c_str()) != 0) return std::strerror(errno);
  return std::nullopt;
}

}  // namespace engine
