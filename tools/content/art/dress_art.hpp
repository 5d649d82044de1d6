#pragma once
// Dresses and tops, drawn over the shoulders below the neck.

#include <string>
#include <vector>

#include "art/pen.hpp"
#include "art/picture.hpp"
#include "description.hpp"

namespace makeover::content {

const std::vector<std::string>& dressStyles();
// Throws ContentError (naming `where`) for an unknown style.
void paintDress(const Pen& pen, const Look& look, const std::string& where);
Bounds dressBounds();
Picture drawDress(const std::string& name, const Look& look, const std::string& where);

}  // namespace makeover::content
