#pragma once
// What some models wear beyond the portrait: a necklace that a chain's end puts on her, and a
// hand raised beside her chin for a tattoo on its back. Model units, y up.

#include <string>

#include "art/picture.hpp"
#include "description.hpp"

namespace makeover::content {

// Beads round the base of the neck with a heart pendant, in the look's colour and accent.
Picture drawNecklace(const std::string& name, const Look& look);

// Her hand, back towards us and fingers up, with the forearm reaching down off the screen.
// Drawn about the hand's centre, where its tattoo goes.
Picture drawHand(const std::string& name, const Portrait& portrait);

// A friendly pointing hand that shows a child the drag: index finger to the upper left, its
// fingertip at the picture's centre.
Picture drawPointingHand(const std::string& name);

}  // namespace makeover::content
