// The twenty contact tables, pinned: every row written out here on its own, as the game's
// design gives it (class, tool name, dot collider name, completion number, brush sound), and
// compared with the game's tables field by field and in order. Any change to a name (a lost
// trailing blank included), a number or a sound fails here.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "makeup/core/stroke_step_kind.hpp"

namespace {

// Holds every contact row as a literal and compares the game's stroke-step tables with it. The
// first test goes from the pinned list to the game: it finds each class by name, then compares row
// counts and rows by index, so row order is part of what is pinned. The second goes the other way
// and compares the two lists of class names, which catches a class the game has and the pinned
// list lacks. Both tests only read the shared constant list, build no scene and can run in either
// order.
struct PinnedRow {
  const char* tool;
  const char* dot;
  int completion;
  bool brush;
};

// One class's expected table. The class name is the lookup key handed to findStrokeStepKind, and a
// row's position in the vector is compared as well as its contents, so rows must be kept in the
// game's order.
struct PinnedTable {
  const char* className;
  std::vector<PinnedRow> rows;
};

// Short words for the last column, so that a row stays on one line and still says whether the
// brush sounds; a bare true or false would read less clearly beside the number.
constexpr bool yes = true, no = false;

// Shared by three entries at the end of the pinned list, so an edit here changes what is expected
// of all three classes; if one of them is to differ, give it its own rows. It must stay above the
// pinned list: objects in one source file are initialised in order of definition, and the list
// copies these rows while it is being built.
const std::vector<PinnedRow> kModelsFiveToSevenOther{
    {"BlushTool", "blushon", 64, yes},
    {"lipstick", "lipscol", 39, no},
    {"lipstattotool", "liptatto", 34, no},
    {"noseTool", "nosetatto", 12, no},
};

// Names are kept letter for letter, odd spellings included. Three tool names end in a blank
// ("headtattooTool " in two classes and "uplashtool " in one), and trimming them breaks the match.
// A tool name has meaning only within its class: "mascaralow" completes at 17, 19, 19 and 11 in
// four classes. A dot name can serve two rows of one class, as "tatto" does for "tattoo1" (7) and
// "tattoo2" (40).
const std::vector<PinnedTable> kPinned{
    {"modleoneCollision",
     {
         {"eyeshade", "redupcol", 23, yes},
         {"highliter", "blackhigh", 19, yes},
         {"linertool", "blackliner", 11, no},
         {"waterlinetool", "waterline", 12, no},
         {"mascara", "lashes", 16, no},
         {"loweyeshade", "lowred", 9, yes},
         {"mascaralow", "lowlash", 17, no},
     }},
    {"secCollision",
     {
         {"lipstick", "lipscol", 21, no},
         {"tattoo1", "tatto", 7, yes},
         {"tattoo2", "tatto", 40, yes},
         {"contour", "nosecol", 13, yes},
         {"nosehighlighter", "highnosecol", 14, yes},
     }},
    {"modleTwoeyemakeup",
     {
         {"SkinShade", "skinline", 9, yes},
         {"Blackeyeshade", "blackshade", 20, yes},
         {"Tattoo", "eyeStiches", 7, no},
         {"Tattoo2", "skinstiches", 7, no},
         {"Skinwatertool", "skinwaterline", 12, no},
         {"Blackwatertool", "Blackwaterline", 12, no},
         {"RedConerTool", "redconer", 11, yes},
         {"mascara", "uperlash", 32, no},
         {"mascaralow", "lowerlash", 19, no},
         {"BlackFullshade", "eyetattoo", 71, yes},
     }},
    {"modlethreeEyemakeup",
     {
         {"orangeeyeshade", "upshade", 32, yes},
         {"Whiteeyeshade", "upshimmer", 32, no},
         {"blacklinerup", "liner", 14, no},
         {"watertool", "waterline", 15, no},
         {"orangeeyeshadelow", "lowshade", 22, yes},
         {"whitenoseTool", "glitter", 44, no},
         {"mascara", "uplash", 26, no},
         {"mascaralow", "lowlash", 19, no},
     }},
    {"modlefourEyemakeup",
     {
         {"silverTool", "Silshade", 7, no},
         {"orangeTool", "orgShade", 18, yes},
         {"blackTool", "BlkShade", 11, no},
         {"uplinertool", "upperliner", 15, no},
         {"uplashtool", "upperlash", 25, no},
         {"lowlinertool", "lowLiner", 9, no},
         {"eyedowntool", "eyedown", 11, no},
         {"mascaralow", "lowlash", 11, no},
     }},
    {"modlefiveEyemakeup",
     {
         {"eyebrowTool", "brow", 16, yes},
         {"highlighterTool", "highcol", 10, no},
         {"greenshadeTool", "greenshade", 20, yes},
         {"whiteshadeTool", "whiteshade", 7, no},
         {"blackshadeTool", "blackshade", 9, no},
         {"blackLinerTool", "blacklinerup", 13, no},
         {"blackWaterTool", "lowblackwaterline", 11, no},
         {"whiteunderlineTool", "lowwhiteline", 10, no},
         {"greenshadelowtool", "lowgreenshade", 20, yes},
         {"copperTool", "Coppershade", 9, no},
         {"uplashtool", "upperlash", 23, no},
         {"Lowlashtool", "lowlash", 19, no},
         {"eyeuptool", "topright", 18, no},
     }},
    {"modlesixEyemakeup",
     {
         {"eyebrowTool", "eyebrocol", 33, yes},
         {"blueshadeTool", "blueshadecol", 25, no},
         {"blueUpshadeTool", "blueshadeup", 13, yes},
         {"sideblueshadeTool", "bluesideshade", 9, no},
         {"underblueshadeTool", "blueunderShade", 24, no},
         {"upblackshadeTool", "eyeblacktop", 19, no},
         {"lowblackshadeTool", "eyeunderblack", 16, no},
         {"eyetattoTool", "eyetatto", 12, no},
         {"waterlineTool", "waterline", 11, yes},
         {"Lowlashtool", "lashlow", 19, no},
         {"linerlineTool", "liner", 15, no},
         {"uplashtool", "lashes", 23, no},
         {"whitepointtool", "coners", 10, no},
     }},
    {"modlesevenEyemakeup",
     {
         {"eyebrowTool", "eyebrocol", 33, yes},
         {"whiteshadeTool", "white", 14, no},
         {"blackshadeTool", "blueshadecol", 25, yes},
         {"silvershadeTool", "sliver", 12, no},
         {"redshadeTool", "red", 13, no},
         {"waterlineTool", "water", 10, no},
         {"lowershadeTool", "lowerblack", 9, no},
         {"rightshadeTool", "eyeconer", 8, no},
         {"uplashtool", "lashes", 23, yes},
         {"Lowlashtool", "lashlow", 19, no},
     }},
    {"modleeightEyemakeup",
     {
         {"shadeTool", "blackshade", 18, yes},
         {"linertool", "liner", 12, no},
         {"waterlineTool", "water", 10, yes},
         {"lowershadeTool", "lowerblack", 9, no},
         {"uplashtool", "lashes", 23, no},
         {"Lowlashtool", "lashlow", 19, no},
     }},
    {"modlenineEyemakeup",
     {
         {"blackshadeTool", "high", 8, yes},
         {"whiteshadeTool", "shade", 30, no},
         {"linertool", "liner", 13, yes},
         {"waterlineTool", "water", 10, no},
         {"undershadeTool", "lowerblack", 9, no},
         {"eyecornerTool", "eyeconer", 8, no},
         {"uplashtool", "lashes", 23, no},
         {"Lowlashtool", "lashlow", 19, no},
     }},
    {"modletenEyemakeup",
     {
         {"eyebrowtool", "eyebrow", 35, yes},
         {"shadeTool", "blackshade", 29, yes},
         {"linertool", "liner", 14, no},
         {"waterlineTool", "water", 10, yes},
         {"lowershadeTool", "lowerblack", 30, no},
         {"uplashtool", "lashes", 23, no},
         {"Lowlashtool", "lashlow", 19, no},
     }},
    {"othermakeupformodletwo",
     {
         {"BlushOnTool", "redblush", 56, yes},
         {"Darklipstick", "blacklips", 37, no},
         {"skinlipstick", "skinlips", 37, no},
         {"tattoo1", "Liptattoo", 33, no},
         {"tattoo2", "chintattoo", 14, no},
         {"tattoo3", "necktatto", 30, no},
         {"contour", "redforhead", 16, yes},
         {"nosehighlighter", "blacknose", 8, yes},
     }},
    {"modelthreeothermakeup",
     {
         {"contour", "nosecol", 43, no},
         {"lipsTool", "skinlips", 37, no},
         {"TattooTool", "sticker", 55, no},
     }},
    {"modelfourothermakeup",
     {
         {"BlushTool", "blushon", 70, yes},
         {"lipstick", "lips", 38, no},
         {"lipstattotool", "lipstatto", 19, no},
         {"cheekstool", "cheekstatto", 37, yes},
         {"noseTool", "nosetatto", 14, no},
         {"headtool", "headcol", 26, yes},
     }},
    {"modelfiveothermakeup", kModelsFiveToSevenOther},
    {"modelsixothermakeup", kModelsFiveToSevenOther},
    {"modelsevenothermakeup", kModelsFiveToSevenOther},
    {"modeleightothermakeup",
     {
         {"LipstattooTool", "liptatto", 64, yes},
         {"headtattooTool ", "headtatto", 40, no},
         {"nosetattooTool", "nose", 25, no},
         {"necktattooTool", "neck", 72, no},
     }},
    {"modelnineothermakeup",
     {
         {"BlushTool", "facetatto", 92, yes},
         {"nosetool", "nosetatto", 18, no},
         {"2ndshadetool", "bigshade", 36, no},
         {"eyeinnershadetool", "eyeshade", 17, no},
         {"uplashtool ", "lash", 11, no},
         {"lowlashtool", "lowlash", 14, no},
         {"forheadtool", "forhead", 25, no},
         {"lipstattotool", "lipstatto", 54, no},
         {"lipstick", "lips", 20, no},
     }},
    {"modeltenothermakeup",
     {
         {"necktattooTool", "necktattoo", 33, yes},
         {"headtattooTool ", "headtatto", 36, no},
         {"nosetattooTool", "nosetatto", 36, no},
         {"cheekstattooTool", "checktatto", 30, no},
         {"pinklipstick", "lips", 56, no},
         {"lipstickouter", "lipstick", 40, no},
         {"nosepinktool", "pinknose", 17, no},
         {"handtattootool", "handtatto", 33, no},
         {"whitesnowtool", "snow", 80, no},
     }},
};

// Looks classes up by name, so the order of classes is free while the order of rows is not. If the
// first two rows of "secCollision" changed places, row 0 would report "tattoo1" where "lipstick"
// is wanted.
TEST(PinnedContactTables, EveryRowOfEveryClassIsExactlyAsDesigned) {
  // The loop below visits only what is listed, so a table deleted from the list by accident would
  // go unnoticed without this count.
  ASSERT_EQ(kPinned.size(), 20u);
  for (const PinnedTable& pinned : kPinned) {
    // The checks below compare bare fields; this adds the class name to a failure message, without
    // which a wrong number could not be placed.
    SCOPED_TRACE(pinned.className);
    const makeover::StrokeStepKind* kind = makeover::findStrokeStepKind(pinned.className);
    // Has to be an assertion that stops the test, because the next line reads through the pointer.
    // The classes after a missing one are then not checked in that run.
    ASSERT_NE(kind, nullptr) << "no such class";
    // Must come before the loop, which uses one index for both tables: a shorter game table would
    // be read past its end, and extra rows in a longer one would never be looked at.
    ASSERT_EQ(kind->table.size(), pinned.rows.size());
    for (std::size_t r = 0; r < pinned.rows.size(); ++r) {
      const PinnedRow& want = pinned.rows[r];
      const makeover::ContactRow& got = kind->table[r];
      // The quotes make a trailing blank visible in the message. The index counts from 0.
      SCOPED_TRACE("row " + std::to_string(r) + " \"" + want.tool + "\"");
      // Turning one side into a std::string makes this a comparison of characters; two plain char
      // pointers would be compared by address.
      EXPECT_EQ(std::string(got.tool), want.tool);  // exactly: case and trailing blanks
      EXPECT_EQ(std::string(got.dot), want.dot);
      // Compared for equality, with no tolerance: a step that needs 22 touches where 23 is pinned
      // is a failure.
      EXPECT_EQ(got.completion, want.completion);
      EXPECT_EQ(got.brushSound, want.brush);
    }
  }
}

// Covers what the row test cannot see, since that one never asks the game for its own list of
// classes.
TEST(PinnedContactTables, TheGameHasNoClassBeyondThePinnedOnes) {
  // Lists and not sets, so that duplicates survive: a class entered twice in the game gives 21
  // names against 20 and fails.
  std::vector<std::string> pinned, game;
  for (const PinnedTable& t : kPinned) pinned.emplace_back(t.className);
  for (const makeover::StrokeStepKind& k : makeover::strokeStepKinds()) {
    game.emplace_back(k.className);
  }
  // Sorting both sides takes the order of registration out of the comparison, leaving only which
  // names there are and how often.
  std::sort(pinned.begin(), pinned.end());
  std::sort(game.begin(), game.end());
  // Vector equality needs the same length and the same names throughout, so this fails for a class
  // missing on either side, and the message prints both lists.
  EXPECT_EQ(game, pinned);
}

}  // namespace
