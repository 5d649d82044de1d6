#pragma once
// Reading a whole file for the content builder: one that cannot be read stops the build with a
// ContentError naming it.

#include <filesystem>
#include <string>

namespace makeover::content {

std::string readText(const std::filesystem::path& file);

}  // namespace makeover::content
