#pragma once
// The browser page's own pictures, drawn like the launch screen: the icon a phone shows on its
// home screen (the launch screen's mirror with the model in it, on its sky) and the picture
// that asks, without words, for a phone held sideways to be turned upright.

#include <string>

#include "art/picture.hpp"
#include "description.hpp"

namespace makeover::content {

// A square icon of `pixels` a side. A maskable one keeps the mirror inside the middle four
// fifths, which every mask a phone cuts the icon with leaves whole.
Picture drawPageIcon(const std::string& name, const LaunchDescription& launch, int pixels,
                     bool maskable);
// A phone lying on its side, a turning arrow and the phone upright with the model's mirror on
// its screen, in a landscape picture.
Picture drawTurnPhone(const std::string& name, const LaunchDescription& launch);

}  // namespace makeover::content
