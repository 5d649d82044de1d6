// Every stroke-step class of the game as data: model one's two (both eye chains share
// modleoneCollision, the other makeup is secCollision), then for models two to ten one eye
// class (both eye chains of a model share it) and one other-makeup class, each with its
// contact table and its dot-group, next-step, tap and hand-off choices.

#include <array>

#include "makeup/core/stroke_step_kind.hpp"

namespace makeover {

namespace {

// The row count is part of the type: a row too many does not compile, while a count raised without
// a new row leaves an entry of default values at the end. The 7 here therefore goes up together
// with an eighth row, and so on for the tables below.
constexpr std::array<ContactRow, 7> kModelOneEyes{{
    {"eyeshade", "redupcol", 23, true},
    {"highliter", "blackhigh", 19, true},
    {"linertool", "blackliner", 11, false},
    {"waterlinetool", "waterline", 12, false},
    {"mascara", "lashes", 16, false},
    {"loweyeshade", "lowred", 9, true},
    {"mascaralow", "lowlash", 17, false},
}};

// The rows tattoo1 and tattoo2 share the second text, tatto, and differ in their number, 7 and 40,
// so the second text alone does not single out a row.
constexpr std::array<ContactRow, 5> kModelOneOther{{
    {"lipstick", "lipscol", 21, false},
    {"tattoo1", "tatto", 7, true},
    {"tattoo2", "tatto", 40, true},
    {"contour", "nosecol", 13, true},
    {"nosehighlighter", "highnosecol", 14, true},
}};

// The eye tables of models two to ten.

constexpr std::array<ContactRow, 10> kModelTwoEyes{{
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

// The numbers belong to one model's rows: mascara has 26 here, 32 in model two's table and 16 in
// model one's, so a row cannot be taken over from another table unchanged.
constexpr std::array<ContactRow, 8> kModelThreeEyes{{
    {"orangeeyeshade", "upshade", 32, true},
    {"Whiteeyeshade", "upshimmer", 32, false},
    {"blacklinerup", "liner", 14, false},
    {"watertool", "waterline", 15, false},
    {"orangeeyeshadelow", "lowshade", 22, true},
    {"whitenoseTool", "glitter", 44, false},
    {"mascara", "uplash", 26, false},
    {"mascaralow", "lowlash", 19, false},
}};

// The one eye table whose first row has the flag off; its single flagged row is the second,
// orangeTool.
constexpr std::array<ContactRow, 8> kModelFourEyes{{
    {"silverTool", "Silshade", 7, false},
    {"orangeTool", "orgShade", 18, true},
    {"blackTool", "BlkShade", 11, false},
    {"uplinertool", "upperliner", 15, false},
    {"uplashtool", "upperlash", 25, false},
    {"lowlinertool", "lowLiner", 9, false},
    {"eyedowntool", "eyedown", 11, false},
    {"mascaralow", "lowlash", 11, false},
}};

// Rows one, three and nine carry the flag, the same places as in the tables of models six and
// seven, though the ninth row is greenshadelowtool here, waterlineTool in six and uplashtool in
// seven.
constexpr std::array<ContactRow, 13> kModelFiveEyes{{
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

// The lash rows stand apart here, with Lowlashtool before uplashtool; the tables of models five
// and seven to ten have uplashtool first and Lowlashtool right after it.
constexpr std::array<ContactRow, 13> kModelSixEyes{{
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

// The text blueshadecol has the number 25 as in model six, but stands beside blackshadeTool
// instead of blueshadeTool and has the flag set. A pairing holds only inside its own table.
constexpr std::array<ContactRow, 10> kModelSevenEyes{{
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

// The last four rows repeat texts and numbers of model seven, but the flag is on for waterlineTool
// and off for uplashtool, the other way round from there. That is why the two models cannot share
// a table.
constexpr std::array<ContactRow, 6> kModelEightEyes{{
    {"shadeTool", "blackshade", 18, true},
    {"linertool", "liner", 12, false},
    {"waterlineTool", "water", 10, true},
    {"lowershadeTool", "lowerblack", 9, false},
    {"uplashtool", "lashes", 23, false},
    {"Lowlashtool", "lashlow", 19, false},
}};

// The names do not tell which texts go together: blackshadeTool stands with high and
// whiteshadeTool with shade, so pairs must be kept as written.
constexpr std::array<ContactRow, 8> kModelNineEyes{{
    {"blackshadeTool", "high", 8, true},
    {"whiteshadeTool", "shade", 30, false},
    {"linertool", "liner", 13, true},
    {"waterlineTool", "water", 10, false},
    {"undershadeTool", "lowerblack", 9, false},
    {"eyecornerTool", "eyeconer", 8, false},
    {"uplashtool", "lashes", 23, false},
    {"Lowlashtool", "lashlow", 19, false},
}};

// The text lowerblack has 30 here against 9 in models seven, eight and nine.
constexpr std::array<ContactRow, 7> kModelTenEyes{{
    {"eyebrowtool", "eyebrow", 35, true},
    {"shadeTool", "blackshade", 29, true},
    {"linertool", "liner", 14, false},
    {"waterlineTool", "water", 10, true},
    {"lowershadeTool", "lowerblack", 30, false},
    {"uplashtool", "lashes", 23, false},
    {"Lowlashtool", "lashlow", 19, false},
}};

// The other-makeup tables of models two to ten; models five, six and seven share one.

constexpr std::array<ContactRow, 8> kModelTwoFace{{
    {"BlushOnTool", "redblush", 56, true},
    {"Darklipstick", "blacklips", 37, false},
    {"skinlipstick", "skinlips", 37, false},
    {"tattoo1", "Liptattoo", 33, false},
    {"tattoo2", "chintattoo", 14, false},
    {"tattoo3", "necktatto", 30, false},
    {"contour", "redforhead", 16, true},
    {"nosehighlighter", "blacknose", 8, true},
}};

// The one table with no flagged row, so code that looks for a flagged row must cope with finding
// none.
constexpr std::array<ContactRow, 3> kModelThreeFace{{
    {"contour", "nosecol", 43, false},
    {"lipsTool", "skinlips", 37, false},
    {"TattooTool", "sticker", 55, false},
}};

// The text lipstattotool recurs in later tables with other numbers: 19 here, 34 for models five to
// seven and 54 for model nine.
constexpr std::array<ContactRow, 6> kModelFourFace{{
    {"BlushTool", "blushon", 70, true},
    {"lipstick", "lips", 38, false},
    {"lipstattotool", "lipstatto", 19, false},
    {"cheekstool", "cheekstatto", 37, true},
    {"noseTool", "nosetatto", 14, false},
    {"headtool", "headcol", 26, true},
}};

// Three rows of kKinds use this one array, so an edit changes the other makeup of models five, six
// and seven at once. A change meant for one of them needs a table of its own.
constexpr std::array<ContactRow, 4> kModelsFiveToSevenFace{{
    {"BlushTool", "blushon", 64, true},
    {"lipstick", "lipscol", 39, false},
    {"lipstattotool", "liptatto", 34, false},
    {"noseTool", "nosetatto", 12, false},
}};

// The space at the end of "headtattooTool " is part of the text: as a string it differs from the
// same name without it. Model ten's table has it too.
constexpr std::array<ContactRow, 4> kModelEightFace{{
    {"LipstattooTool", "liptatto", 64, true},
    {"headtattooTool ", "headtatto", 40, false},
    {"nosetattooTool", "nose", 25, false},
    {"necktattooTool", "neck", 72, false},
}};

// Space and letter case count here as well: "uplashtool " ends in a space, and lowlashtool has a
// small first letter, unlike Lowlashtool in the eye tables.
constexpr std::array<ContactRow, 9> kModelNineFace{{
    {"BlushTool", "facetatto", 92, true},
    {"nosetool", "nosetatto", 18, false},
    {"2ndshadetool", "bigshade", 36, false},
    {"eyeinnershadetool", "eyeshade", 17, false},
    {"uplashtool ", "lash", 11, false},
    {"lowlashtool", "lowlash", 14, false},
    {"forheadtool", "forhead", 25, false},
    {"lipstattotool", "lipstatto", 54, false},
    {"lipstick", "lips", 20, false},
}};

// Here lipstick is a second text, beside lipstickouter; in model nine's table it is a first text,
// beside lips. The two columns cannot be swapped or searched as one.
constexpr std::array<ContactRow, 9> kModelTenFace{{
    {"necktattooTool", "necktattoo", 33, true},
    {"headtattooTool ", "headtatto", 36, false},
    {"nosetattooTool", "nosetatto", 36, false},
    {"cheekstattooTool", "checktatto", 30, false},
    {"pinklipstick", "lips", 56, false},
    {"lipstickouter", "lipstick", 40, false},
    {"nosepinktool", "pinknose", 17, false},
    {"handtattootool", "handtatto", 33, false},
    {"whitesnowtool", "snow", 80, false},
}};

// The four rows of models one and two are written out; the other sixteen go through
// layerChildKind, which is given just the name, the table and the hand-off. Only the first row has
// a seventh value, checkcollision. The hand-offs do not simply follow the model number: the eye
// classes of models one to three use Zoom, model nine's uses Direct and the rest Reset, while the
// other makeup uses Lens up to model eight and Necklace for nine and ten.
constexpr std::array<StrokeStepKind, 20> kKinds{{
    {"modleoneCollision", kModelOneEyes, DotGroups::Fields, NextStepTest::GroupAndLayer,
     TapOrder::FirstInContact, HandOff::Zoom, "checkcollision"},
    {"secCollision", kModelOneOther, DotGroups::Fields, NextStepTest::GroupAndLayer,
     TapOrder::AfterCount, HandOff::Lens},
    {"modleTwoeyemakeup", kModelTwoEyes, DotGroups::Fields, NextStepTest::GroupLayerAndTool,
     TapOrder::BeforeCount, HandOff::Zoom},
    layerChildKind("modlethreeEyemakeup", kModelThreeEyes, HandOff::Zoom),
    layerChildKind("modlefourEyemakeup", kModelFourEyes, HandOff::Reset),
    layerChildKind("modlefiveEyemakeup", kModelFiveEyes, HandOff::Reset),
    layerChildKind("modlesixEyemakeup", kModelSixEyes, HandOff::Reset),
    layerChildKind("modlesevenEyemakeup", kModelSevenEyes, HandOff::Reset),
    layerChildKind("modleeightEyemakeup", kModelEightEyes, HandOff::Reset),
    layerChildKind("modlenineEyemakeup", kModelNineEyes, HandOff::Direct),
    layerChildKind("modletenEyemakeup", kModelTenEyes, HandOff::Reset),
    {"othermakeupformodletwo", kModelTwoFace, DotGroups::Fields, NextStepTest::GroupAndLayer,
     TapOrder::BeforeCount, HandOff::Lens},
    layerChildKind("modelthreeothermakeup", kModelThreeFace, HandOff::Lens),
    layerChildKind("modelfourothermakeup", kModelFourFace, HandOff::Lens),
    layerChildKind("modelfiveothermakeup", kModelsFiveToSevenFace, HandOff::Lens),
    layerChildKind("modelsixothermakeup", kModelsFiveToSevenFace, HandOff::Lens),
    layerChildKind("modelsevenothermakeup", kModelsFiveToSevenFace, HandOff::Lens),
    layerChildKind("modeleightothermakeup", kModelEightFace, HandOff::Lens),
    layerChildKind("modelnineothermakeup", kModelNineFace, HandOff::Necklace),
    layerChildKind("modeltenothermakeup", kModelTenFace, HandOff::Necklace),
}};

}  // namespace

// The span views kKinds, which lives as long as the program, so a caller may keep the span or a
// pointer to one of its kinds and has nothing to free.
std::span<const StrokeStepKind> strokeStepKinds() {
  return kKinds;
}

// Compares whole names exactly, from the first row on. The spelling therefore matters:
// modlethreeEyemakeup finds model three's eye kind, while modelthreeEyemakeup finds nothing.
const StrokeStepKind* findStrokeStepKind(std::string_view className) {
  // Taken by reference because the address is returned: it must be that of the row in kKinds, as a
  // copy would be gone once the function ends.
  for (const StrokeStepKind& k : strokeStepKinds()) {
    if (k.className == className) return &k;
  }
  // An unknown name ends here, and so does an empty one, since no row has an empty name. Callers
  // must test the result before using it.
  return nullptr;
}

}  // namespace makeover
