#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "gzip_file.hpp"
#include "platform/audio_source.hpp"
#include "platform/collider.hpp"
#include "platform/input_limits.hpp"
#include "platform/runtime.hpp"
#include "platform/scene_loader.hpp"
#include "support/engine_fixture.hpp"
#include "support/temporary_folder.hpp"

namespace {

using engine::GameObject;
using engine::Runtime;
using nlohmann::json;

// Keeps the tool under the pointer with the offset it was grabbed at.
struct TestDrag : engine::Behaviour {
  // Object position minus pointer position at the moment of the press. It stays fixed for the
  // whole drag; without it the object's origin would jump to the pointer on the first drag.
  engine::Vec3 offset;
  bool handlesPointer() const override { return true; }
  engine::Vec3 pointerWorld(const engine::PointerEvent& e) {
    return runtime().camera().screenToWorld({e.screen.x, e.screen.y, 0});
  }
  void onPointerDown(const engine::PointerEvent& e) override {
    offset = gameObject().worldPosition() - pointerWorld(e);
  }
  void onPointerDrag(const engine::PointerEvent& e) override {
    gameObject().setWorldPosition(pointerWorld(e) + offset);
  }
};

struct TipCounter : engine::Behaviour {
  engine::Ref<engine::AudioSource> sound;
  std::string label;
  engine::ObjectList others;
  int num = 0;
  void onContact(engine::Collider& other) override {
    if (other.gameObject().name() != "dot") return;
    ++num;
    // Turning off the dot's collider makes each dot count once, however many frames the tip stays
    // over it.
    other.setEnabled(false);
    // Dots touched while the sound is still playing do not restart it.
    if (!sound->isPlaying()) sound->play();
  }
  void reset() { num = 0; }
};

class SceneFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.registry.add<TestDrag>("TestDrag");
    engine.registry.add<TipCounter>("TipCounter")
        .field("sound", &TipCounter::sound)
        .field("label", &TipCounter::label)
        .field("others", &TipCounter::others)
        .privateField("num", &TipCounter::num)
        .method("reset", &TipCounter::reset);
    engine.start();
    engine.runtime->setSceneDirectory(std::string(MAKEOVER_TEST_FIXTURES) + "/scenes");
  }
  std::string refuse(const json& scene) {
    try {
      engine::SceneLoader(*engine.runtime).stage(scene, "bad.json");
    } catch (const engine::SceneLoadError& e) {
      return e.what();
    }
    return "accepted";
  }
  testing_support::Engine engine;
};

TEST_F(SceneFiles, DraggingTheToolOverFiveDotsCountsFive) {
  // scenes/7.json: a pencil with a tip, a swish sound and five dots in a row.
  Runtime& rt = *engine.runtime;
  std::string error;
  // Stops the test here on failure, since the lines below dereference objects the scene must have
  // created.
  ASSERT_TRUE(rt.loadSceneNow(7, &error)) << error;
  rt.step();
  GameObject& pencil = *rt.findObject("pencil");
  auto screen = [&](engine::Vec3 w) { return rt.camera().worldToScreen(w); };
  // Grab the pencil's body, then sweep its tip along the row of dots.
  rt.pushPointer({engine::PointerPhase::Down, screen({0, -2, 0})});
  rt.step();
  // Moves in 13 steps of 0.25, a value floats hold exactly, so the last one lands on 1.5. Stepping
  // after each move lets contacts be found all along the row instead of only at its end.
  for (float x = -1.5f; x <= 1.5f; x += 0.25f) {
    rt.pushPointer({engine::PointerPhase::Move, screen({x, -0.8f, 0})});
    rt.step();
  }
  rt.pushPointer({engine::PointerPhase::Up, screen({1.5f, -0.8f, 0})});
  rt.step();
  // The press was at x = 0 and the release at x = 1.5, so the pencil, which keeps its grab offset,
  // has moved by 1.5.
  EXPECT_NEAR(pencil.worldPosition().x, 1.5f, 1e-4);
  const auto* tip = rt.findObject("tip")->get<TipCounter>();
  // Reads the count through the class info, not the member, to show that a private field is still
  // visible there.
  const engine::FieldInfo* num = tip->classInfo()->field("num");
  ASSERT_NE(num, nullptr);
  EXPECT_TRUE(num->isPrivate);
  EXPECT_EQ(std::get<int>(num->get(*tip)), 5);
  EXPECT_EQ(tip->label, "pencil tip");
  EXPECT_TRUE(tip->sound->isPlaying());
  EXPECT_EQ(tip->sound->sound->name, "swish");
}

TEST_F(SceneFiles, LoadsFromTheSceneDirectoryByBuildIndex) {
  std::string error;
  EXPECT_FALSE(engine.runtime->loadSceneNow(42, &error));
  EXPECT_NE(error.find("cannot be read"), std::string::npos) << error;
}

TEST_F(SceneFiles, MalformedFilesAreRefusedWithOneClearMessage) {
  const json dot = {{"id", 1}, {"name", "dot"}};
  // A scene of one object "x" (id 1) with a TipCounter given these fields.
  auto tipCounterWith = [](json fields) {
    return json{{"objects",
                 {{{"id", 1},
                   {"name", "x"},
                   {"behaviours", {{{"class", "TipCounter"}, {"fields", std::move(fields)}}}}}}}};
  };
  // A scene of no objects whose 8 x 8 picture "a" has a smaller copy of this size.
  auto smallerCopyOf = [](int width, int height) {
    return json{
        {"assets",
         {{"images",
           {{"a",
             {{"file", "a.webp"},
              {"width", 8},
              {"height", 8},
              {"smaller", {{{"file", "b.webp"}, {"width", width}, {"height", height}}}}}}}}}},
        {"objects", json::array()}};
  };
  struct Case {
    json scene;
    std::string message;
  };
  const std::vector<Case> cases = {
      {json::array(), "bad.json: the file must hold a JSON object"},
      {{{"objects", {dot}}, {"extra", 1}}, "bad.json: unknown key \"extra\""},
      {{{"objects", {dot, dot}}}, "bad.json: object \"dot\" (id 1): duplicate id 1"},
      {{{"objects", {{{"name", "x"}}}}},
       "bad.json: object \"x\" (id ?): \"id\" must be a whole number"},
      {{{"objects", {{{"id", 1}, {"name", "x"}, {"behaviours", {{{"class", "Nope"}}}}}}}},
       "bad.json: object \"x\" (id 1): unknown behaviour class \"Nope\""},
      {tipCounterWith({{"lable", "a"}}),
       "bad.json: object \"x\" (id 1): TipCounter: field \"lable\": unknown field"},
      {tipCounterWith({{"label", 3}}),
       "bad.json: object \"x\" (id 1): TipCounter: field \"label\": must be a string"},
      {tipCounterWith({{"num", 3}}),
       "bad.json: object \"x\" (id 1): TipCounter: field \"num\": is private and cannot be set in "
       "a scene"},
      {tipCounterWith({{"others", 1}}),
       "bad.json: object \"x\" (id 1): TipCounter: field \"others\": must be a list of objects"},
      {tipCounterWith({{"others", {1, 9}}}),
       "bad.json: object \"x\" (id 1): TipCounter: field \"others\" [1]: no object with id 9"},
      {tipCounterWith({{"sound", 9}}),
       "bad.json: object \"x\" (id 1): TipCounter: field \"sound\": no object with id 9"},
      {tipCounterWith({{"sound", 1}}),
       "bad.json: object \"x\" (id 1): TipCounter: field \"sound\": object 1 has no AudioSource"},
      {{{"assets", {{"images", {{"a", {{"file", "/etc/passwd"}, {"width", 1}, {"height", 1}}}}}}},
        {"objects", json::array()}},
       "bad.json: image \"a\": asset path \"/etc/passwd\" must be relative to the content folder"},
      {smallerCopyOf(9, 4),
       "bad.json: image \"a\": a smaller copy: \"width\" must be a whole number from 1 to 8"},
      {smallerCopyOf(8, 8), "bad.json: image \"a\": a smaller copy: is as large as the picture"},
      {{{"assets", {{"sounds", {{"s", {{"file", "../../secret.ogg"}, {"length", 1}}}}}}},
        {"objects", json::array()}},
       "bad.json: sound \"s\": asset path \"../../secret.ogg\" leaves the content folder"},
      {{{"assets", {{"sounds", {{"s", {{"file", "s.ogg"}, {"length", 1}, {"group", "voice"}}}}}}},
        {"objects", json::array()}},
       "bad.json: sound \"s\": \"group\" must be effects, voices or music"},
      {{{"objects", {{{"id", 1}, {"name", "x"}, {"sprite", {{"image", "missing"}}}}}}},
       "bad.json: object \"x\" (id 1): sprite: no image named \"missing\""},
      {{{"objects", {{{"id", 1}, {"name", "x"}, {"sprite", {{"mask", "inside"}}}}}}},
       "bad.json: object \"x\" (id 1): sprite: \"mask\" must be None, Inside or Outside"},
      {{{"objects", {{{"id", 1}, {"name", "x"}, {"position", {1}}}}}},
       "bad.json: object \"x\" (id 1): \"position\" must be a list of 2 or 3 numbers"},
      {{{"objects", {{{"id", 1}, {"name", "x"}, {"anchor", {0, -2}}}}}},
       "bad.json: object \"x\" (id 1): \"anchor\" must be a list of 2 numbers, each from -1 to 1"},
      {{{"objects",
         {{{"id", 1},
           {"name", "b"},
           {"button",
            {{"onClick", {{{"target", 1}, {"component", "TipCounter"}, {"method", "reset"}}}}}}}}}},
       "bad.json: object \"b\" (id 1): button: onClick: the target has no behaviour "
       "\"TipCounter\""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(refuse(c.scene), c.message) << c.scene.dump();
  }
  // Nothing of a refused scene stays behind.
  EXPECT_TRUE(engine.runtime->objects(true).empty());
}

TEST_F(SceneFiles, AuthoredTweensCallTheirMethodWhenTheyEnd) {
  const json scene = {
      {"objects",
       {{{"id", 1},
         {"name", "tip"},
         {"behaviours", {{{"class", "TipCounter"}}}},
         {"tween",
          {{"steps", {{{"kind", "move"}, {"to", {1, 0}}, {"duration", 0.5}}}},
           {"playOnEnable", true},
           {"onComplete", {{"target", 1}, {"component", "TipCounter"}, {"method", "reset"}}}}}}}}};
  const testing_support::TemporaryFolder temporary("makeover-tween");
  const std::filesystem::path& folder = temporary.path();
  std::ofstream(folder / "5.json") << scene.dump();
  Runtime& rt = *engine.runtime;
  rt.setSceneDirectory(folder);
  std::string error;
  ASSERT_TRUE(rt.loadSceneNow(5, &error)) << error;
  auto* tip = rt.findObject("tip")->get<TipCounter>();
  tip->num = 3;
  rt.advanceFrames(29);
  EXPECT_EQ(tip->num, 3);
  rt.step();
  EXPECT_EQ(tip->num, 0);
  EXPECT_NEAR(rt.findObject("tip")->localPosition().x, 1, 1e-5);
}

TEST_F(SceneFiles, ScenesAreReadThroughTheRuntimesFileReader) {
  Runtime& rt = *engine.runtime;
  std::vector<std::filesystem::path> asked;
  rt.setFileReader(
      [&](const std::filesystem::path& file, std::string& error) -> std::optional<std::string> {
        asked.push_back(file);
        // Only scene 4 exists for this reader; any other index gets the error text, which must
        // reach the caller unchanged.
        if (file.filename() == "4.json")
          return R"({"objects": [{"id": 1, "name": "from the package"}]})";
        error = "not in the package";
        return std::nullopt;
      });
  rt.setSceneDirectory("assets/scenes");
  std::string error;
  ASSERT_TRUE(rt.loadSceneNow(4, &error)) << error;
  EXPECT_NE(rt.findObject("from the package"), nullptr);
  EXPECT_FALSE(rt.loadSceneNow(5, &error));
  EXPECT_EQ(error, "scene 5 refused: assets/scenes/5.json: not in the package");
  // The directory is relative and reaches the reader as given, joined with the index and ".json".
  EXPECT_EQ(asked.front(), std::filesystem::path("assets/scenes/4.json"));
}

TEST_F(SceneFiles, CompressedFilesAreInflatedAndBrokenOnesRefused) {
  Runtime& rt = *engine.runtime;
  const std::string scene = R"({"objects": [{"id": 1, "name": "inflated"}]})";
  const std::string packed = makeover::content::gzipped(scene);
  // The second file is a gzip stream cut in half. The third packs one byte more than the limit,
  // but spaces compress so well that the packed file is far below it, so only a check on the
  // inflated size can refuse it.
  std::map<std::string, std::string> files = {
      {"s/1.json", packed},
      {"s/2.json", packed.substr(0, packed.size() / 2)},
      {"s/3.json",
       makeover::content::gzipped(std::string(engine::limits::kMaxContentFileBytes + 1, ' '))},
  };
  rt.setFileReader(
      [&](const std::filesystem::path& file, std::string&) { return files.at(file.string()); });
  rt.setSceneDirectory("s");
  std::string error;
  ASSERT_TRUE(rt.loadSceneNow(1, &error)) << error;
  EXPECT_NE(rt.findObject("inflated"), nullptr);
  EXPECT_FALSE(rt.loadSceneNow(2, &error));
  EXPECT_EQ(error, "scene 2 refused: s/2.json: cannot be inflated (corrupt or cut short)");
  EXPECT_FALSE(rt.loadSceneNow(3, &error));
  EXPECT_NE(error.find("s/3.json: holds more than the 16777216 bytes a content file may hold, "
                       "once inflated"),
            std::string::npos)
      << error;
}

TEST_F(SceneFiles, ARefusedSceneLeavesTheCurrentOneRunning) {
  Runtime& rt = *engine.runtime;
  // Scene 0 is built by code and needs no file, while 42 has neither code nor a file behind it.
  rt.registerScene(0, [](Runtime& r) { r.createObject("current"); });
  ASSERT_TRUE(rt.loadSceneNow(0));
  rt.loadScene(42);  // no such file
  rt.step();
  EXPECT_EQ(rt.sceneIndex(), 0);
  EXPECT_NE(rt.findObject("current"), nullptr);
  // loadScene() is used without a result or error text, so the reason for the refusal is looked
  // for in the log.
  EXPECT_NE(engine.log.lines().back().find("scene 42 refused"), std::string::npos);
}

}  // namespace
