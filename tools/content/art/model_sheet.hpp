#pragma once
// One picture of all ten models side by side, as each first appears in her scene (her room
// behind her, the hair and dress she starts in): for checking at a glance that they look
// clearly different, and for the project's screenshots.

#include <string>
#include <vector>

#include "art/picture.hpp"
#include "description.hpp"

namespace makeover::content {

// Five across, two down, model 0 at the top left; throws ContentError for an unknown style.
Picture drawModelSheet(const std::string& name, const std::vector<Model>& models);

}  // namespace makeover::content
