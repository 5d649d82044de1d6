// The eye stroke-step classes of models two to ten: one table each, both eye chains of a model
// sharing it, and the model's dot-group and hand-off choices.

#include <array>

#include "makeup/core/stroke_step_kind.hpp"

namespace makeover {

namespace {

// The row count is written by hand: an extra row fails to compile, while a missing one leaves an
// empty row at the end without an error. Spelling and letter case are part of the data, so
// correcting "uperlash" would give a different string.
constexpr std::array<ContactRow, 10> kModelTwo{{
    {"SkinShade", "skinline", 9, true},
    {"Blackeyeshade", "blackshade", 20, true},
    {"Tattoo", "eyeStiches", 7, false},
    {"Tattoo2", "skinstiches", 7, false},
    {"Skinwatertool", "skinwaterline", 12, false},
    {"Blackwatertool", "Blackwaterline", 12, false},
    {"RedConerTool", "redconer", 11, true},
    {"mascara", "uperlash", 32, false},
    {"mascaralow", "lowerlash", 19, false},
    {"BlackFullshade", "eyetattoo", 71, true},
}};

// Pairs hold for one model only: "mascaralow" goes with "lowlash" here but with "lowerlash" in
// model two, so a row copied between tables needs its second string checked too.
constexpr std::array<ContactRow, 8> kModelThree{{
    {"orangeeyeshade", "upshade", 32, true},
    {"Whiteeyeshade", "upshimmer", 32, false},
    {"blacklinerup", "liner", 14, false},
    {"watertool", "waterline", 15, false},
    {"orangeeyeshadelow", "lowshade", 22, true},
    {"whitenoseTool", "glitter", 44, false},
    {"mascara", "uplash", 26, false},
    {"mascaralow", "lowlash", 19, false},
}};

// The only eye table whose first row carries false; its single true is in the second row. Nothing
// may take a true first row for granted.
constexpr std::array<ContactRow, 8> kModelFour{{
    {"silverTool", "Silshade", 7, false},
    {"orangeTool", "orgShade", 18, true},
    {"blackTool", "BlkShade", 11, false},
    {"uplinertool", "upperliner", 15, false},
    {"uplashtool", "upperlash", 25, false},
    {"lowlinertool", "lowLiner", 9, false},
    {"eyedowntool", "eyedown", 11, false},
    {"mascaralow", "lowlash", 11, false},
}};

// The flag is true in the first, third and ninth rows. A row inserted above one of them moves the
// index of everything after it.
constexpr std::array<ContactRow, 13> kModelFive{{
    {"eyebrowTool", "brow", 16, true},
    {"highlighterTool", "highcol", 10, false},
    {"greenshadeTool", "greenshade", 20, true},
    {"whiteshadeTool", "whiteshade", 7, false},
    {"blackshadeTool", "blackshade", 9, false},
    {"blackLinerTool", "blacklinerup", 13, false},
    {"blackWaterTool", "lowblackwaterline", 11, false},
    {"whiteunderlineTool", "lowwhiteline", 10, false},
    {"greenshadelowtool", "lowgreenshade", 20, true},
    {"copperTool", "Coppershade", 9, false},
    {"uplashtool", "upperlash", 23, false},
    {"Lowlashtool", "lowlash", 19, false},
    {"eyeuptool", "topright", 18, false},
}};

// Length and flag positions equal model five's, but the order of the lash rows does not:
// "Lowlashtool" comes before "uplashtool" here and after it there.
constexpr std::array<ContactRow, 13> kModelSix{{
    {"eyebrowTool", "eyebrocol", 33, true},
    {"blueshadeTool", "blueshadecol", 25, false},
    {"blueUpshadeTool", "blueshadeup", 13, true},
    {"sideblueshadeTool", "bluesideshade", 9, false},
    {"underblueshadeTool", "blueunderShade", 24, false},
    {"upblackshadeTool", "eyeblacktop", 19, false},
    {"lowblackshadeTool", "eyeunderblack", 16, false},
    {"eyetattoTool", "eyetatto", 12, false},
    {"waterlineTool", "waterline", 11, true},
    {"Lowlashtool", "lashlow", 19, false},
    {"linerlineTool", "liner", 15, false},
    {"uplashtool", "lashes", 23, false},
    {"whitepointtool", "coners", 10, false},
}};

// "blueshadecol" with 25 is also in model six, but there it belongs to "blueshadeTool" and carries
// false. A tool's name does not tell which second string it has.
constexpr std::array<ContactRow, 10> kModelSeven{{
    {"eyebrowTool", "eyebrocol", 33, true},
    {"whiteshadeTool", "white", 14, false},
    {"blackshadeTool", "blueshadecol", 25, true},
    {"silvershadeTool", "sliver", 12, false},
    {"redshadeTool", "red", 13, false},
    {"waterlineTool", "water", 10, false},
    {"lowershadeTool", "lowerblack", 9, false},
    {"rightshadeTool", "eyeconer", 8, false},
    {"uplashtool", "lashes", 23, true},
    {"Lowlashtool", "lashlow", 19, false},
}};

// "water" with 10 carries true here and in model ten, but false in models seven and nine: the flag
// goes with the model's row, not with the tool.
constexpr std::array<ContactRow, 6> kModelEight{{
    {"shadeTool", "blackshade", 18, true},
    {"linertool", "liner", 12, false},
    {"waterlineTool", "water", 10, true},
    {"lowershadeTool", "lowerblack", 9, false},
    {"uplashtool", "lashes", 23, false},
    {"Lowlashtool", "lashlow", 19, false},
}};

// No naming rule links the two strings: "blackshadeTool" goes with "high" and "whiteshadeTool"
// with "shade".
constexpr std::array<ContactRow, 8> kModelNine{{
    {"blackshadeTool", "high", 8, true},
    {"whiteshadeTool", "shade", 30, false},
    {"linertool", "liner", 13, true},
    {"waterlineTool", "water", 10, false},
    {"undershadeTool", "lowerblack", 9, false},
    {"eyecornerTool", "eyeconer", 8, false},
    {"uplashtool", "lashes", 23, false},
    {"Lowlashtool", "lashlow", 19, false},
}};

// "eyebrowtool" has a small t, unlike "eyebrowTool" in models five to seven, and "lowerblack" has
// 30 where models seven to nine have 9.
constexpr std::array<ContactRow, 7> kModelTen{{
    {"eyebrowtool", "eyebrow", 35, true},
    {"shadeTool", "blackshade", 29, true},
    {"linertool", "liner", 14, false},
    {"waterlineTool", "water", 10, true},
    {"lowershadeTool", "lowerblack", 30, false},
    {"uplashtool", "lashes", 23, false},
    {"Lowlashtool", "lashlow", 19, false},
}};

// Entries run from model two to model ten, so a model's index is its number less two: model five
// is at 3. Model two spells out every choice, while the others give layerChildKind only a name, a
// table and a hand-off.
const std::array<StrokeStepKind, 9> kKinds{{
    {"modleTwoeyemakeup", kModelTwo, DotGroups::Fields, NextStepTest::GroupLayerAndTool,
     TapOrder::BeforeCount, HandOff::Zoom},
    layerChildKind("modlethreeEyemakeup", kModelThree, HandOff::Zoom),
    layerChildKind("modlefourEyemakeup", kModelFour, HandOff::Reset),
    layerChildKind("modlefiveEyemakeup", kModelFive, HandOff::Reset),
    layerChildKind("modlesixEyemakeup", kModelSix, HandOff::Reset),
    layerChildKind("modlesevenEyemakeup", kModelSeven, HandOff::Reset),
    layerChildKind("modleeightEyemakeup", kModelEight, HandOff::Reset),
    layerChildKind("modlenineEyemakeup", kModelNine, HandOff::Direct),
    layerChildKind("modletenEyemakeup", kModelTen, HandOff::Reset),
}};

}  // namespace

// Hands out a view, not a copy. kKinds has static storage, so the span stays valid for the rest of
// the run.
std::span<const StrokeStepKind> eyeStrokeStepKinds() {
  return kKinds;
}

}  // namespace makeover
