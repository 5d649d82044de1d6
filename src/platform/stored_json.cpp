#include "platform/stored_json.hpp"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

namespace engine {

StoredJson readStoredJson(const std::filesystem::path& file) {
  StoredJson out;
  const auto unusable = [&out](std::string why) {
    out.state = StoredJson::State::Unusable;
    out.problem = std::move(why);
    return out;
  };
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(file, ec);
  if (status.type() == std::filesystem::file_type::not_found) return out;
  if (ec) return unusable("unreadable: " + ec.message());
  if (!std::filesystem::is_regular_file(status)) return unusable("not a regular file");

  std::ifstream in(file, std::ios::binary);
  if (!in.is_open()) return unusable(std::string("unreadable: ") + std::strerror(errno));
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return unusable("unreadable");

  out.value = nlohmann::json::parse(text, nullptr, false);
  if (out.value.is_discarded()) return unusable("not valid JSON");
  out.state = StoredJson::State::Read;
  return out;
}

}  // namespace engine
