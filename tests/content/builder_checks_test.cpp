// The content builder refuses descriptions that do not fit the game, with a message that says
// where and why.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "content_build.hpp"
#include "content_error.hpp"
#include "description.hpp"
#include "foundation_scene.hpp"
#include "model_scene.hpp"
#include "spa_scene.hpp"

namespace {

using makeover::content::ContentError;
using nlohmann::json;

// A file of the content folder, parsed.
json contentFile(const std::string& path) {
  // A file that is missing or is not JSON makes the parser throw, so a wrong path ends the test
  // with an error and is not taken for an empty description.
  std::ifstream in(std::string(MAKEOVER_CONTENT_DIR) + "/" + path);
  return json::parse(in);
}

json modelOne() {
  return contentFile("scenes/model-one.json");
}

// A change to a description, and what the message refusing it says.
struct Refusal {
  // Works in place on a fresh copy of the description.
  std::function<void(json&)> change;
  // Only a part of the message needs to be given, as it is searched for and not compared whole.
  const char* message;
};

// Each change made to `original` is refused by `read` with its message.
void expectRefused(const json& original, std::initializer_list<Refusal> cases,
                   const std::function<void(const json&)>& read) {
  // Each case starts from its own copy, so changes do not add up and a refusal can only come from
  // the case's own change. An accepted description is reported and the next case still runs. An
  // exception of another type than ContentError is not caught and fails the test.
  for (const Refusal& c : cases) {
    json d = original;
    c.change(d);
    try {
      read(d);
      ADD_FAILURE() << "accepted: " << d.dump();
    } catch (const ContentError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

// Builds model one's scene from its description, changed first.
void build(const std::function<void(json&)>& change) {
  // The change is made on the parsed JSON, which is then written out as text and read again, so it
  // takes the same way as a file's contents. Reading checks the keys and values and building needs
  // the scene to work out; a ContentError from either reaches the caller. The file name passed
  // here is the one that messages begin with.
  json d = modelOne();
  change(d);
  const auto descriptions = makeover::content::readDescription(
      d.dump(), "model-one.json", makeover::content::readModels(MAKEOVER_CONTENT_DIR));
  makeover::content::buildModelScene(descriptions.models.at(0),
                                     makeover::content::readSoundBank(MAKEOVER_CONTENT_DIR));
}

struct BadDescription {
  // Becomes part of the test's name, so it may hold only letters and digits and must be unique in
  // the table.
  const char* name;
  std::function<void(json&)> change;
  const char* message;
};

// GoogleTest finds this by its name and the parameter's type and prints the case's name; otherwise
// it would print the raw bytes of the struct.
void PrintTo(const BadDescription& d, std::ostream* os) {
  *os << d.name;
}

class BuilderChecks : public ::testing::TestWithParam<BadDescription> {};

TEST_P(BuilderChecks, RefusesWithAClearMessage) {
  try {
    build(GetParam().change);
    // Leaves the test without throwing, so the handler below sees only what the builder threw.
    FAIL() << "the description was accepted";
  } catch (const ContentError& e) {
    EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
  }
}

// Each row spoils one thing in a description that is otherwise whole. The numbers follow from the
// change: 12 dots against a completion number of 19, 50 against 70, and model 10 where the last
// index is 9. MisspeltKey copies the colours under a second key and leaves the right one in place,
// so the extra key is the only thing left to refuse.
INSTANTIATE_TEST_SUITE_P(
    Descriptions, BuilderChecks,
    ::testing::Values(
        BadDescription{"ToolInNoRow", [](json& d) { d["eyes"]["steps"][0]["tool"] = "eyeshadow"; },
                       "model-one.json: eyes.steps[0]: tool: \"eyeshadow\" is no row of "
                       "modleoneCollision's contact table (its tools: eyeshade, highliter,"},
        BadDescription{"FewerDotsThanTheCompletionNumber",
                       [](json& d) { d["eyes"]["steps"][1]["dots"] = 12; },
                       "eyes.steps[1]: dots: the dot collider group of \"highliter\" holds 12 "
                       "dots named \"blackhigh\", fewer than its completion number 19"},
        BadDescription{"TooFewPowderDots", [](json& d) { d["powder"]["dots"] = 50; },
                       "holds 50 dots named \"powder\", fewer than its completion number 70"},
        BadDescription{"StampsCoveringTooLittle",
                       [](json& d) { d["other"]["steps"][3]["stamp"] = 0.5; },
                       "other.steps[3] (tattoo1): stamps on all its dots cover"},
        BadDescription{"NoStrokeStepClass", [](json& d) { d["other"]["class"] = "seccollision"; },
                       "other: class: \"seccollision\" is no stroke-step class of the game"},
        BadDescription{"NoPowderClass", [](json& d) { d["powder"]["class"] = "secCollision"; },
                       "powder: class: \"secCollision\" is no class of the game's powder step"},
        BadDescription{"DotOnTheToolsWayIn",
                       [](json& d) {
                         // The shape is moved, not made smaller: it has dots enough, but one lies
                         // where another step's tool would touch it.
                         d["other"]["steps"][3]["region"]["at"] = json::array({2.2, -2.3});
                       },
                       "(nosehighlighter): the tool's tip would touch the \"tatto\" dot"},
        BadDescription{"DotBeyondTheFingersReach",
                       [](json& d) {
                         // Moved towards the edge, 7 of the 9 dots fall out of reach and only 2
                         // count, fewer than the 7 needed. If unreachable dots counted, 9 would be
                         // enough and the description would pass.
                         d["other"]["steps"][3]["region"]["at"] = json::array({2.55, 1.3});
                       },
                       "\"tattoo1\" holds 2 dots named \"tatto\" (7 more lie beyond the reach "
                       "of the tool's tip while the finger holding its handle, in a right or a "
                       "left hand, stays on a phone's screen), fewer than its completion number 7"},
        BadDescription{"EyeStepOffTheEye",
                       [](json& d) { d["eyes"]["steps"][2]["region"] = "lips"; },
                       "eyes.steps[2]: region: \"lips\" does not lie on an eye"},
        BadDescription{"UnknownRegion",
                       [](json& d) { d["other"]["steps"][1]["region"] = "cheeks"; },
                       "other.steps[1]: region: \"cheeks\" is no region (known: upperLid, "
                       "browBone, lowerLid, liner, waterline, upperLashes, lowerLashes, brow, "},
        BadDescription{"UnknownMotif",
                       [](json& d) { d["other"]["steps"][3]["region"]["motif"] = "moon"; },
                       "other.steps[3]: region.motif: \"moon\" is no motif (known: heart, "
                       "stars, flower)"},
        BadDescription{"NoSuchModel", [](json& d) { d["model"] = 10; },
                       "model-one.json: model: must be a model's index, 0 to 9, not 10"},
        BadDescription{"UnknownToolStyle",
                       [](json& d) { d["eyes"]["steps"][0]["look"] = "sponge"; },
                       "eyes.steps[0]: look: \"sponge\" is no tool style"},
        BadDescription{
            "MisspeltKey",
            [](json& d) { d["eyes"]["steps"][0]["colors"] = d["eyes"]["steps"][0]["colours"]; },
            "eyes.steps[0].colors: is not a known key here"}),
    [](const auto& info) { return info.param.name; });

// Makes the same change as the StampsCoveringTooLittle row, but reads the number in the message
// too, so a message with a figure that contradicts the refusal fails.
TEST(BuilderChecks, CoverageBelowTheLimitIsStatedWithItsFigure) {
  try {
    build([](json& d) { d["other"]["steps"][3]["stamp"] = 0.5; });
    FAIL() << "the description was accepted";
  } catch (const ContentError& e) {
    const std::string m = e.what();
    const auto at = m.find("cover ");
    ASSERT_NE(at, std::string::npos) << m;
    // "cover " is 6 characters long, so the text from there starts with the figure, and `stod`
    // stops at the first character that is no part of a number: "71.5% of" would give 71.5.
    EXPECT_LT(std::stod(m.substr(at + 6)), 90.0) << m;
    EXPECT_NE(m.find("below 90%"), std::string::npos) << m;
  }
}

}  // namespace

namespace {

// The models file: faults name the file and the model.
TEST(BuilderChecks, ModelsFileFaultsNameTheModel) {
  // Removing the model at index 9 leaves 9 of the 10. The other two cases put an unknown style
  // deep inside one model, and the message has to give the whole path to it with the model's
  // index.
  expectRefused(
      contentFile("models.json"),
      {
          {[](json& d) { d["models"].erase(9); },
           "models.json: models: must hold exactly 10 models, not 9"},
          {[](json& d) { d["models"][3]["hair"]["style"] = "mohawk"; },
           "models.json: models[3].hair: style: \"mohawk\" is no hairstyle (known: headband, "},
          {[](json& d) { d["models"][5]["backgrounds"]["festive"]["style"] = "disco"; },
           "models.json: models[5].backgrounds.festive: style: \"disco\" is no background"},
      },
      [](const json& d) {
        // Parsing and the check of the looks run one after the other, and a refusal by either
        // counts.
        makeover::content::checkModelLooks(makeover::content::parseModels(d.dump(), "models.json"));
      });
}

// The foundation scene's description is held to its steps' counts alike.
TEST(BuilderChecks, FoundationDotsBelowAStepsCountAndMisspeltKeysAreRefused) {
  // Of the 60 contour dots 5 are out of reach, so the message counts 55 against the 67 needed.
  // Blending has 150 against 162. The last case adds a key the blusher's part does not know, which
  // is refused although its value is a well-formed colour.
  expectRefused(
      contentFile("scenes/foundation.json"),
      {
          {[](json& d) { d["contour"]["dots"] = 60; },
           "foundation.json: contour: dots: the dot collider group of the contour brush holds 55 "
           "dots tagged \"contour\" (5 more lie beyond the reach of the tool's tip while the "
           "finger holding its handle, in a right or a left hand, stays on a phone's screen), "
           "fewer than its count 67"},
          {[](json& d) { d["blending"]["dots"] = 150; }, "fewer than its count 162"},
          {[](json& d) { d["blushOn"]["color"] = "#FF0000"; }, "blushOn.color: is not a known key"},
      },
      [](const json& d) {
        // Only the foundation's text is changed; the models and the sounds come from the real
        // content folder, so they cannot be the cause of a refusal.
        const auto descriptions = makeover::content::readDescription(
            d.dump(), "foundation.json", makeover::content::readModels(MAKEOVER_CONTENT_DIR));
        makeover::content::buildFoundationScene(
            descriptions.foundations.at(0), makeover::content::readSoundBank(MAKEOVER_CONTENT_DIR));
      });
}

// The spa's description: each stamped step needs at least its step's count of dots.
TEST(BuilderChecks, SpaDotsBelowAStepsCountAndUnknownStepsAreRefused) {
  // 134 and 69 are each one dot short of the least allowed, 135 and 70, so a limit that is off by
  // one would show. The third case gives a count to a step that takes none, which is refused by
  // its key, whatever the number.
  expectRefused(
      contentFile("scenes/spa.json"),
      {
          {[](json& d) { d["dots"]["cracks"] = 134; },
           "spa.json: dots.cracks: 134 dots are fewer than the 135 the step needs"},
          {[](json& d) { d["dots"]["mask"] = 69; }, "dots.mask: 69 dots are fewer than the 70"},
          {[](json& d) { d["dots"]["brows"] = 30; }, "dots.brows: is not a known key"},
      },
      [](const json& d) {
        // Kept in a variable because both the reading and the building of the spa need the models.
        const auto models = makeover::content::readModels(MAKEOVER_CONTENT_DIR);
        const auto descriptions = makeover::content::readDescription(d.dump(), "spa.json", models);
        makeover::content::buildSpaScene(descriptions.spas.at(0), models,
                                         makeover::content::readSoundBank(MAKEOVER_CONTENT_DIR));
      });
}

}  // namespace
