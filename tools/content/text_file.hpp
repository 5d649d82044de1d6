#pragma once
// Reading a whole file for the content builder: one that cannot be read, or is no JSON where
// JSON is wanted, stops the build with a ContentError naming it.

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace makeover::content {

std::string readText(const std::filesystem::path& file);
// `text` as JSON; `label` names it in the message.
nlohmann::json parseJson(const std::string& text, const std::string& label);
nlohmann::json readJson(const std::filesystem::path& file);

}  // namespace makeover::content
