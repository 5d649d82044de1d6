#pragma once
// Backgrounds behind the model, a screen high: a pastel room with a mirror's lights, a festive
// stage at sunset, a sky for the launch screen.

#include <string>
#include <vector>

#include "art/picture.hpp"
#include "description.hpp"

namespace makeover::content {

const std::vector<std::string>& backgroundStyles();
// Throws ContentError (naming `where`) for an unknown style.
Picture drawBackground(const std::string& name, const Look& look, const std::string& where);

}  // namespace makeover::content
