// Model one's stroke-step classes: both eye chains (modleoneCollision) and the other-makeup
// chain (secCollision).

#include <array>

#include "makeup/core/stroke_step_kind.hpp"

namespace makeover {

namespace {

// Each row pairs a tool with its own dot name. For example, eyeshade completes at its 23rd
// accepted touch on redupcol, and mascaralow at its 17th on lowlash.
constexpr std::array<ContactRow, 7> kModelOneEyes{{
    {"eyeshade", "redupcol", 23, true},
    {"highliter", "blackhigh", 19, true},
    {"linertool", "blackliner", 11, false},
    {"waterlinetool", "waterline", 12, false},
    {"mascara", "lashes", 16, false},
    {"loweyeshade", "lowred", 9, true},
    {"mascaralow", "lowlash", 17, false},
}};

// Both tattoo tools touch dots named tatto, so the dot name alone does not tell the rows apart;
// the tool name does, giving 7 touches for tattoo1 and 40 for tattoo2.
constexpr std::array<ContactRow, 5> kModelOneOther{{
    {"lipstick", "lipscol", 21, false},
    {"tattoo1", "tatto", 7, true},
    {"tattoo2", "tatto", 40, true},
    {"contour", "nosecol", 13, true},
    {"nosehighlighter", "highnosecol", 14, true},
}};

const std::array<StrokeStepKind, 2> kKinds{{
    {"modleoneCollision", kModelOneEyes, DotGroups::Fields, NextStepTest::GroupAndLayer,
     TapOrder::FirstInContact, HandOff::Zoom, "checkcollision"},
    {"secCollision", kModelOneOther, DotGroups::Fields, NextStepTest::GroupAndLayer,
     TapOrder::AfterCount, HandOff::Lens},
}};

}  // namespace

// The span views an array of static storage, so callers may keep it.
std::span<const StrokeStepKind> modelOneStrokeStepKinds() {
  return kKinds;
}

}  // namespace makeover
