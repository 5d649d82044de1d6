// A driver session on the built model one scene: find the first tool and its dots, stroke them
// with the pointer, read the count back through a private field.

#include <gtest/gtest.h>

#include "driver/built_game_session.hpp"

namespace {

using driver_tests::Json;

TEST(ModelOneSession, StrokingThePowderToolOverItsDotsCountsAndCompletesTheStep) {
  driver_tests::BuiltGameSession s;

  s.ok({{"cmd", "load"}, {"scene", 3}});
  s.ok({{"cmd", "advance"}, {"seconds", 2}});  // the powder tool slides in
  // Without "inactive" the search leaves out tools that are switched off, so a single result means
  // a single tool in play.
  const Json tools = s.ok({{"cmd", "find"}, {"component", "MoneDrag"}})["objects"];
  ASSERT_EQ(tools.size(), 1u) << "one tool in play at the start";
  const Json& tool = tools[0];
  EXPECT_EQ(tool["name"], "powdertool");
  const Json tip = s.ok({{"cmd", "get"}, {"id", tool["children"][0]}})["object"];
  // The offset from the tool's position to its tip. With the tool at (3, 1) and the tip at (1, 2)
  // it is (-2, 1), so the pointer must go to (2, -1) to bring the tip to (0, 0).
  const double gripX = tip["position"][0].get<double>() - tool["position"][0].get<double>();
  const double gripY = tip["position"][1].get<double>() - tool["position"][1].get<double>();
  const Json dots = s.ok({{"cmd", "find"}, {"name", "powder"}})["objects"];
  // The count checked after the stroke can only reach 70 if there are at least that many dots.
  ASSERT_GE(dots.size(), 70u);

  // Pressing exactly at the tool's position keeps pointer and tool together, which the subtraction
  // of the grip below relies on.
  s.ok({{"cmd", "pointer"},
        {"phase", "down"},
        {"x", tool["position"][0]},
        {"y", tool["position"][1]}});
  s.ok({{"cmd", "advance"}, {"frames", 1}});
  for (const Json& dot : dots) {
    s.ok({{"cmd", "pointer"},
          {"phase", "move"},
          {"x", dot["position"][0].get<double>() - gripX},
          {"y", dot["position"][1].get<double>() - gripY}});
    // A frame after each move lets the game run with the tip on that dot before the pointer goes
    // on.
    s.ok({{"cmd", "advance"}, {"frames", 1}});
  }
  s.ok({{"cmd", "pointer"}, {"phase", "up"}, {"x", 0}, {"y", 0}});
  s.ok({{"cmd", "advance"}, {"frames", 1}});

  const Json num = s.ok({{"cmd", "field"},
                         {"id", tip["id"]},
                         {"component", "forFirstTool"},
                         {"field", "num"}})["value"];
  EXPECT_GE(num.get<int>(), 70);
  const Json after = s.ok({{"cmd", "advance"}, {"seconds", 3.5}});
  // Asked by id, because a search for active tools would no longer list it.
  EXPECT_EQ(s.ok({{"cmd", "get"}, {"id", tool["id"]}})["object"]["visible"], false);
  const Json next = s.ok({{"cmd", "find"}, {"component", "MoneDrag"}})["objects"];
  ASSERT_EQ(next.size(), 1u);
  EXPECT_EQ(next[0]["name"], "eyeshade");  // the right eye's first tool
  // The 2 s and 3.5 s advances alone make 5.5 s, before the frames of the stroke.
  EXPECT_GT(after["time"].get<double>(), 5.0);
}

}  // namespace
