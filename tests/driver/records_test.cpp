// What `get`, `find` and `field` show of the scene's objects.

#include <gtest/gtest.h>

#include "driver/driver_session.hpp"

namespace driver_tests {
namespace {

// SetUp loads scene 0 into a fresh session for each test, so a test may destroy objects or resize
// the window without touching the next one. The helpers speak to the game through requests, and
// the tests reach into the runtime itself just to change the window or destroy an object.
class DriverRecords : public testing::Test {
 protected:
  void SetUp() override { s.ok(R"({"cmd": "load", "scene": 0})"); }
  // Takes two steps, because get addresses an object by id: idOf turns the name into an id, then
  // the answer is cut down to its "object" part. Inactive objects such as "next" are reached this
  // way too.
  Json record(const std::string& name) {
    return s.ok(Json{{"cmd", "get"}, {"id", s.idOf(name)}}.dump())["object"];
  }
  // Returns the paths in the order of the answer, so comparing with a list checks the order as
  // well as the selection.
  std::vector<std::string> names(const std::string& find) {
    std::vector<std::string> out;
    // The answer needs a name of its own: looping straight over s.ok(find)["objects"] would walk a
    // part of a temporary that is already gone.
    const Json answer = s.ok(find);
    for (const Json& o : answer["objects"]) out.push_back(o["path"]);
    return out;
  }
  DriverSession s;
};

TEST_F(DriverRecords, ASpriteToolShowsItsPlaceTransformComponentsSpriteAndCollider) {
  // The expected child id is read back from this record, so the comparison fixes that there is one
  // child but not which id it has.
  const Json brush = record("brush");
  // The screenRect is left, top, width and height, with y growing downwards from the window's top.
  // Left is 540 + 1 * 192 - 115.2 / 2 = 674.4, and top is 960 + 2.16 * 192 - 307.2 / 2 = 1221.12.
  const Json expected = {
      {"id", s.idOf("brush")},
      {"name", "brush"},
      {"tag", "tool"},
      {"path", "tools/brush"},
      {"parent", s.idOf("tools")},
      {"children", {brush["children"][0]}},
      {"active", true},
      {"visible", true},
      {"position", {1, -2.16, 0}},
      {"localPosition", {1, -2.16, 0}},
      {"localScale", {1, 1, 1}},
      {"rotation", 0},
      {"components", {"SpriteRenderer", "BoxCollider", "TestDrag"}},
      {"sprite",
       {{"image", "brush"}, {"drawn", true}, {"mask", "Inside"}, {"color", {1, 0.5, 0.25, 1}}}},
      {"collider", {{"shape", "box"}, {"enabled", true}, {"trigger", false}}},
      // 0.6 x 1.6 units at (1, -2.16), 192 window pixels a unit on 1080 x 1920.
      {"screenRect", {674.4, 1221.12, 115.2, 307.2}}};
  // Comparing the whole record makes an unexpected extra key fail as well as a missing or wrong
  // one.
  EXPECT_EQ(brush, expected);
}

TEST_F(DriverRecords, DrawnThingsShowWhereOnTheWindowTheyAreDrawnAndTextsTheirWords) {
  // Shown or not, an interface image shows its area, a text its words and box; on a window of
  // half the size everything is half as large.
  EXPECT_EQ(record("next")["screenRect"], Json({390, 1385, 300, 150}));
  const Json caption = record("caption");
  EXPECT_EQ(caption["text"], "Well done!");
  EXPECT_EQ(caption["screenRect"], Json({140, 260, 800, 200}));
  EXPECT_FALSE(record("controller").contains("screenRect")) << "draws nothing";
  // Half of 1080 x 1920, so each number of the caption's box halves: 140 becomes 70 and 800
  // becomes 400. The record has to be asked for again, since caption still holds the earlier
  // answer.
  s.game->runtime().setScreen({540, 960});
  EXPECT_EQ(record("caption")["screenRect"], Json({70, 130, 400, 100}));
}

TEST_F(DriverRecords, InterfaceAudioAndParticleObjectsShowTheirState) {
  const Json next = record("next");
  EXPECT_EQ(next["active"], false);
  EXPECT_EQ(next["visible"], false);
  EXPECT_EQ(next["position"], Json({0, -500, 0}));
  EXPECT_EQ(next["components"], Json({"UiImage", "Button"}));
  EXPECT_EQ(next["image"], Json({{"fill", 0.5}, {"color", {1, 1, 1, 1}}, {"picture", "button"}}));
  EXPECT_EQ(next["button"], Json({{"interactable", true}}));
  EXPECT_FALSE(next.contains("sprite"));
  EXPECT_EQ(record("music")["audio"], Json({{"clip", "chime"}, {"playing", false}}));
  EXPECT_EQ(record("sparkle")["particles"], Json({{"playing", true}}));
  EXPECT_EQ(record("socket")["collider"],
            Json({{"shape", "circle"}, {"enabled", true}, {"trigger", true}}));
}

TEST_F(DriverRecords, FindSelectsByNameTagPathOrComponentInSceneOrder) {
  using V = std::vector<std::string>;
  EXPECT_EQ(names(R"({"cmd": "find", "tag": "tool"})"), V({"tools/brush"}));
  // The pen is inactive, so it is listed when the request asks for inactive objects and left out
  // above.
  EXPECT_EQ(names(R"({"cmd": "find", "tag": "tool", "inactive": true})"),
            V({"tools/brush", "tools/pen"}));
  EXPECT_EQ(names(R"({"cmd": "find", "component": "TipCounter", "inactive": true})"),
            V({"tools/brush/tip", "tools/pen/tip"}));
  // The scene has a second Button on "next", which is inactive and therefore missing here.
  EXPECT_EQ(names(R"({"cmd": "find", "component": "Button"})"), V({"ui/back"}));
  EXPECT_EQ(names(R"({"cmd": "find", "path": "tools/pen/tip"})"), V());
  EXPECT_EQ(names(R"({"cmd": "find", "path": "tools/pen/tip", "inactive": true})"),
            V({"tools/pen/tip"}));
  EXPECT_EQ(names(R"({"cmd": "find", "name": "Spot"})"), V());  // names compare exactly
}

TEST_F(DriverRecords, FieldRendersEveryFieldTypeAndPrivateFields) {
  const std::uint64_t sampler = s.idOf("sampler");
  // References to objects and components read as the object's id, pictures and sounds as their
  // names, and an empty reference as null. The ratio is a float in Sampler: simply widened to
  // double it would be about 0.30000001 and differ from the 0.3 expected here.
  const std::pair<const char*, Json> cases[] = {
      {"flag", true},
      {"count", 7},
      {"ratio", 0.3},
      {"label", "hi"},
      {"offset", {1, 2.5, -3}},
      {"tint", {1, 0.5, 0, 0.75}},
      {"target", s.idOf("brush")},
      {"nothing", nullptr},
      {"music", s.idOf("music")},
      {"picture", "brush"},
      {"clip", "chime"},
      {"words", {"a", "b"}},
      {"secret", 42},
  };
  for (const auto& [field, value] : cases) {
    const Json request = {
        {"cmd", "field"}, {"id", sampler}, {"component", "Sampler"}, {"field", field}};
    EXPECT_EQ(s.ok(request.dump())["value"], value) << field;
  }
}

TEST_F(DriverRecords, AReferenceToADestroyedObjectReadsNullAndItsIdIsUnknown) {
  // The id has to be fetched while the brush still exists; afterwards it is the one handle left to
  // ask with.
  const std::uint64_t brush = s.idOf("brush");
  const Json target = {
      {"cmd", "field"}, {"id", s.idOf("sampler")}, {"component", "Sampler"}, {"field", "target"}};
  engine::Runtime& rt = s.game->runtime();
  // Destroys at once, so both requests below see the object gone without a frame in between.
  rt.destroyImmediate(*rt.objectById(brush));
  EXPECT_EQ(s.ok(target.dump())["value"], nullptr);
  // Uses send, not ok, because this request is meant to fail and its error text is what counts.
  EXPECT_EQ(s.send(Json{{"cmd", "get"}, {"id", brush}}.dump())["error"],
            "get: no object with id " + std::to_string(brush));
}

}  // namespace
}  // namespace driver_tests
