// The other-makeup stroke-step classes of models two to ten: one table each, and the model's
// dot-group and chain-ending choices.

#include <array>

#include "makeup/core/stroke_step_kind.hpp"

namespace makeover {

namespace {

// The flag is true in the first, seventh and eighth rows. These strings are separate from the eye
// table of the same model, which shares none of its tool names with this one.
constexpr std::array<ContactRow, 8> kModelTwo{{
    {"BlushOnTool", "redblush", 56, true},
    {"Darklipstick", "blacklips", 37, false},
    {"skinlipstick", "skinlips", 37, false},
    {"tattoo1", "Liptattoo", 33, false},
    {"tattoo2", "chintattoo", 14, false},
    {"tattoo3", "necktatto", 30, false},
    {"contour", "redforhead", 16, true},
    {"nosehighlighter", "blacknose", 8, true},
}};

// The only table here with no true flag at all, so code that looks for a flagged row must cope
// with finding none.
constexpr std::array<ContactRow, 3> kModelThree{{
    {"contour", "nosecol", 43, false},
    {"lipsTool", "skinlips", 37, false},
    {"TattooTool", "sticker", 55, false},
}};

// True flags alternate with false ones irregularly: rows one, four and six carry true.
constexpr std::array<ContactRow, 6> kModelFour{{
    {"BlushTool", "blushon", 70, true},
    {"lipstick", "lips", 38, false},
    {"lipstattotool", "lipstatto", 19, false},
    {"cheekstool", "cheekstatto", 37, true},
    {"noseTool", "nosetatto", 14, false},
    {"headtool", "headcol", 26, true},
}};

// Models five, six and seven share one table.
constexpr std::array<ContactRow, 4> kModelsFiveToSeven{{
    {"BlushTool", "blushon", 64, true},
    {"lipstick", "lipscol", 39, false},
    {"lipstattotool", "liptatto", 34, false},
    {"noseTool", "nosetatto", 12, false},
}};

// The space at the end of "headtattooTool " is part of the string, so a trimmed name does not
// compare equal to it.
constexpr std::array<ContactRow, 4> kModelEight{{
    {"LipstattooTool", "liptatto", 64, true},
    {"headtattooTool ", "headtatto", 40, false},
    {"nosetattooTool", "nose", 25, false},
    {"necktattooTool", "neck", 72, false},
}};

// "BlushTool" goes with "facetatto" here but with "blushon" in models four to seven, so the tool
// name alone does not identify a row's second string.
constexpr std::array<ContactRow, 9> kModelNine{{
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

// "lipstick" is a second string here, paired with "lipstickouter", whereas in models four to seven
// and nine it is the tool.
constexpr std::array<ContactRow, 9> kModelTen{{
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

// A model's index is its number less two. Three entries use kModelsFiveToSeven, so an edit to that
// table changes all three models; giving one its own rows takes a new table. Models nine and ten
// end in Necklace, the rest in Lens.
const std::array<StrokeStepKind, 9> kKinds{{
    {"othermakeupformodletwo", kModelTwo, DotGroups::Fields, NextStepTest::GroupAndLayer,
     TapOrder::BeforeCount, HandOff::Lens},
    layerChildKind("modelthreeothermakeup", kModelThree, HandOff::Lens),
    layerChildKind("modelfourothermakeup", kModelFour, HandOff::Lens),
    layerChildKind("modelfiveothermakeup", kModelsFiveToSeven, HandOff::Lens),
    layerChildKind("modelsixothermakeup", kModelsFiveToSeven, HandOff::Lens),
    layerChildKind("modelsevenothermakeup", kModelsFiveToSeven, HandOff::Lens),
    layerChildKind("modeleightothermakeup", kModelEight, HandOff::Lens),
    layerChildKind("modelnineothermakeup", kModelNine, HandOff::Necklace),
    layerChildKind("modeltenothermakeup", kModelTen, HandOff::Necklace),
}};

}  // namespace

// The span points into kKinds, which lives as long as the program, so callers may keep it.
std::span<const StrokeStepKind> faceStrokeStepKinds() {
  return kKinds;
}

}  // namespace makeover
