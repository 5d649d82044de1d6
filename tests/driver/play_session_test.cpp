// A short driver session as a black-box test would write it: load the scene, find the first
// tool and its dots, stroke them with the pointer and read the count through `field`.

#include <gtest/gtest.h>

#include "driver/driver_session.hpp"

namespace driver_tests {
namespace {

// Builds the request as JSON and prints it as the single line that the session sends.
std::string pointer(const char* phase, double x, double y) {
  return Json{{"cmd", "pointer"}, {"phase", phase}, {"x", x}, {"y", y}}.dump();
}

// Every advance counts here, because the frame number is checked exactly at the end: adding or
// removing one changes the expected total.
TEST(DriverSession, StrokingTheFirstToolAlongItsDotsCountsThemAndBringsTheNextTool) {
  DriverSession s;
  EXPECT_EQ(s.ok(R"({"cmd": "load", "scene": 0})")["scene"], 0);
  s.ok(R"({"cmd": "advance", "frames": 1})");

  const Json tools = s.ok(R"({"cmd": "find", "component": "TestDrag"})")["objects"];
  ASSERT_GE(tools.size(), 1u);
  const Json& tool = tools[0];
  const Json tip = s.ok(Json{{"cmd", "get"}, {"id", tool["children"][0]}}.dump())["object"];
  // How far the tip lies from the tool's position. Taking it off a dot's position gives the place
  // where the pointer brings the tip onto that dot.
  const double gripX = tip["position"][0].get<double>() - tool["position"][0].get<double>();
  const double gripY = tip["position"][1].get<double>() - tool["position"][1].get<double>();
  const Json dots = s.ok(R"({"cmd": "find", "name": "spot"})")["objects"];
  ASSERT_EQ(dots.size(), 5u);

  s.ok(pointer("down", tool["position"][0], tool["position"][1]));
  s.ok(R"({"cmd": "advance", "frames": 1})");
  // The positions come from the search made before the stroke, so the loop visits all five dots
  // even as some of them are stamped.
  for (const Json& dot : dots) {
    s.ok(pointer("move", dot["position"][0].get<double>() - gripX,
                 dot["position"][1].get<double>() - gripY));
    s.ok(R"({"cmd": "advance", "frames": 1})");
  }
  s.ok(pointer("up", 0, 0));
  s.ok(R"({"cmd": "advance", "frames": 1})");

  const std::string num = Json{
      {"cmd", "field"},
      {"id", tip["id"]},
      {"component", "TipCounter"},
      {"field", "num"}}.dump();
  EXPECT_EQ(s.ok(num)["value"], 4);  // the fifth dot came after the step was complete
  // Inactive objects are included so that a dot is counted whether or not it is still active. A
  // stamped dot is known by its collider being off.
  const Json stamped = s.ok(R"({"cmd": "find", "name": "spot", "inactive": true})")["objects"];
  int off = 0;
  for (const Json& dot : stamped) off += dot["collider"]["enabled"] == false ? 1 : 0;
  EXPECT_EQ(off, 4);

  const Json later = s.ok(R"({"cmd": "advance", "seconds": 2.5})");
  // Eight frames so far: one after loading, one for the press, five for the dots and one for the
  // release. The 2.5 s add 150 at 60 a second, which makes 158.
  EXPECT_EQ(later["frame"], 8 + 150);
  EXPECT_DOUBLE_EQ(later["time"].get<double>(), 158.0 / 60.0);
  EXPECT_EQ(s.ok(Json{{"cmd", "get"}, {"id", tool["id"]}}.dump())["object"]["visible"], false);
  const Json next = s.ok(R"({"cmd": "find", "component": "TestDrag"})")["objects"];
  ASSERT_EQ(next.size(), 1u);
  EXPECT_EQ(next[0]["name"], "pen");
}

TEST(DriverSession, AClickPressesInTheNextFrameAndReleasesInTheOneAfter) {
  DriverSession s;
  s.ok(R"({"cmd": "load", "scene": 0})");
  s.ok(Json{{"cmd", "click"}, {"id", s.idOf("back")}}.dump());
  s.ok(R"({"cmd": "advance", "frames": 1})");
  // The press alone logs nothing; the button acts on the release, one frame later.
  EXPECT_EQ(s.ok(R"({"cmd": "log"})")["lines"], Json::array());
  s.ok(R"({"cmd": "advance", "frames": 1})");
  EXPECT_EQ(s.ok(R"({"cmd": "log"})")["lines"], Json::array({"back pressed"}));
  // Reading the log empties it, so the same line is not handed out twice.
  EXPECT_EQ(s.ok(R"({"cmd": "log"})")["lines"], Json::array());  // taken
}

}  // namespace
}  // namespace driver_tests
