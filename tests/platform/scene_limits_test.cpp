// Scene files at and beyond the input limits: each is refused with one short message, and
// nothing of it stays.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/input_limits.hpp"
#include "platform/particle_effect.hpp"
#include "platform/runtime.hpp"
#include "support/engine_fixture.hpp"
#include "support/temporary_folder.hpp"

namespace {

namespace limits = engine::limits;

std::string repeat(const std::string& piece, std::size_t times) {
  std::string out;
  out.reserve(piece.size() * times);
  for (std::size_t i = 0; i < times; ++i) out += piece;
  return out;
}

// `n` objects, each `body` with its id added.
std::string objects(std::size_t n, const std::string& body) {
  // The body is pasted straight after the id, so it must be empty or begin with a comma. Ids run
  // from 1 to n, since a repeated id would be refused for that instead.
  std::string out = R"({"objects": [)";
  for (std::size_t i = 0; i < n; ++i) {
    out += (i ? "," : "") + std::string(R"({"id": )") + std::to_string(i + 1) + body + "}";
  }
  return out + "]}";
}

// One object with the given extra keys.
std::string object(const std::string& keys) {
  // The keys follow the name directly, so they too must begin with a comma.
  return R"({"objects": [{"id": 1, "name": "x")" + keys + "}]}";
}

class SceneLimits : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.start();
    // The reader ignores the path and returns whatever text holds at that moment, so any scene
    // index loads the current case without touching the disk.
    engine.runtime->setFileReader(
        [this](const std::filesystem::path&, std::string&) -> std::optional<std::string> {
          return text;
        });
  }
  // The refusal of a scene file holding `t`, or "accepted".
  std::string refusal(std::string t) {
    // Must be set before the load, which reads it through the file reader installed in SetUp.
    text = std::move(t);
    std::string error;
    if (engine.runtime->loadSceneNow(1, &error)) return "accepted";
    return error;
  }
  std::string text;
  testing_support::Engine engine;
};

TEST_F(SceneLimits, EachFaultIsRefusedWithAShortMessageThatSaysWhy) {
  const std::string deepChildren =
      R"({"objects": [)" + repeat(R"({"id": 1, "children": [)", 50000) + repeat("]}", 50000) + "]}";
  const std::string deepId =
      R"({"objects": [{"id": )" + repeat("[", 100000) + repeat("]", 100000) + "}]}";
  struct Case {
    const char* fault;
    std::string text;
    std::string reason;
  };
  const std::vector<Case> cases = {
      {"deep children", deepChildren, "nested deeper than 64 levels"},
      {"deep id", deepId, "nested deeper than 64 levels"},
      {"looping tween with a tiny step",
       object(R"(, "tween": {"loop": "loop", "steps": [{"kind": "wait", "duration": 1e-30}]})"),
       "\"duration\" must be 0 or at least 0.001 s"},
      {"tween with too many cycles",
       object(R"(, "tween": {"loop": "yoyo", "cycles": 2147483647, "steps": []})"),
       "\"cycles\" must be a whole number from -1 to 1000000"},
      {"particle rate", object(R"(, "particles": {"rate": 1e12})"),
       "\"rate\" must be a number from 0 to 1000"},
      {"id that wraps", R"({"objects": [{"id": 18446744073709551615}]})",
       "\"id\" must be a whole number from 0 to 9007199254740992"},
      {"image width that wraps",
       R"({"assets": {"images": {"a": {"file": "a.png", "width": 4294967297, "height": 1}}},
           "objects": []})",
       "\"width\" must be a whole number from 1 to 16384"},
      {"picture of too many pixels",
       R"({"assets": {"images": {"a": {"file": "a.png", "width": 6000, "height": 5000}}},
           "objects": []})",
       "image \"a\": has more than the 24000000 pixels a picture may have"},
      {"text too long", object(R"(, "text": {"text": ")" + std::string(4097, 't') + R"("})"),
       "\"text\" holds 4097 bytes, more than the 4096 a text may hold"},
      {"sorting order that wraps", object(R"(, "sprite": {"order": 4294967296})"),
       "\"order\" must be a whole number from -2147483648 to 2147483647"},
      {"position beyond a float", object(R"(, "position": [1e39, 0])"),
       "\"position\" must be a list of 2 or 3 numbers"},
      {"bytes after a NUL byte", std::string(R"({"objects": []})") + '\0' + "garbage",
       "a NUL byte at byte 15"},
      {"backslash path",
       R"({"assets": {"sounds": {"s": {"file": "..\\..\\etc\\passwd", "length": 1}}},
           "objects": []})",
       "asset path \"..\\..\\etc\\passwd\" may use only / between folders"},
      {"too many objects", objects(limits::kMaxSceneObjects + 1, ""),
       "more than 10000 objects in one scene"},
      {"too many trigger areas", objects(limits::kMaxSceneTriggerAreas + 1, R"(, "circle": {})"),
       "more than 4096 trigger areas in one scene"},
      {"file too large", std::string(limits::kMaxContentFileBytes + 1, ' '),
       "bytes, more than the 16777216 allowed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    const std::string why = refusal(c.text);
    EXPECT_NE(why.find(c.reason), std::string::npos) << why.substr(0, 300);
    EXPECT_LT(why.size(), 200u) << why.substr(0, 300);
  }
  EXPECT_TRUE(engine.runtime->objects(true).empty());
}

TEST_F(SceneLimits, TheLimitsThemselvesAreAccepted) {
  std::string nested = R"({"objects": [)";
  for (int i = 1; i <= 31; ++i) nested += R"({"id": )" + std::to_string(i) + R"(, "children": [)";
  nested += repeat("]}", 31) + "]}";
  EXPECT_EQ(refusal(nested), "accepted");
  EXPECT_EQ(refusal(objects(limits::kMaxSceneTriggerAreas, R"(, "circle": {"enabled": false})")),
            "accepted");
  EXPECT_EQ(refusal(object(R"(, "text": {"text": ")" + std::string(4096, 't') + R"("})")),
            "accepted");
  EXPECT_EQ(refusal(object(R"(, "tween": {"loop": "loop", "cycles": 1000000,
                                         "steps": [{"kind": "wait", "duration": 0.001}]})")),
            "accepted");
}

TEST_F(SceneLimits, AValueQuotedInAMessageIsCutShort) {
  // Both the object's name and the unknown key are 5000 characters, so the message stays under 200
  // only if neither is quoted whole.
  const std::string why = refusal(R"({"objects": [{"id": 1, "name": ")" + std::string(5000, 'n') +
                                  R"(", ")" + std::string(5000, 'k') + R"(": 1}]})");
  EXPECT_NE(why.find("unknown key \"kkkk"), std::string::npos) << why.substr(0, 300);
  EXPECT_LT(why.size(), 200u);
}

TEST_F(SceneLimits, AnyFailureToReadASceneIsARefusalWithItsReason) {
  const testing_support::TemporaryFolder temporary("makeover-scene-folder");
  const std::filesystem::path& folder = temporary.path();
  std::filesystem::create_directories(folder / "3.json");
  engine.runtime->setFileReader(engine::readPlainFile);
  engine.runtime->setSceneDirectory(folder);
  std::string error;
  EXPECT_FALSE(engine.runtime->loadSceneNow(3, &error));
  EXPECT_NE(error.find("3.json: cannot be read (not a regular file)"), std::string::npos) << error;

  engine.runtime->setFileReader(
      [](const std::filesystem::path&, std::string&) -> std::optional<std::string> {
        throw std::runtime_error("the package is damaged");
      });
  EXPECT_FALSE(engine.runtime->loadSceneNow(3, &error));
  EXPECT_NE(error.find("cannot be read (the package is damaged)"), std::string::npos) << error;
}

// Code may set any rate; a frame still emits within the limits.
TEST(ParticleLimits, AHugeRateFillsTheEffectUpToTheLiveLimitAndNoFurther) {
  testing_support::Engine engine;
  engine::ParticleEffect* effect = nullptr;
  engine.load([&](engine::Runtime& rt) {
    effect = &rt.createObject("sparkles").add<engine::ParticleEffect>();
    // A hundred times the 1000 a scene file may ask for. With a lifetime of 100 s no particle dies
    // during the 180 frames, about 3 s, so the count can only climb until the limit stops it.
    effect->ratePerSecond = 1e5f;
    effect->lifetime = 100;
    effect->play();
  });
  engine.runtime->advanceFrames(180);
  EXPECT_EQ(effect->particles().size(), limits::kMaxLiveParticles);
}

}  // namespace
