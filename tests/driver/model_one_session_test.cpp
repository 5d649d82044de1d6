// A driver session on the built model one scene: find the first tool and its dots, stroke them
// with the pointer, read the count back through a private field.

#include <gtest/gtest.h>

#include "driver/driver.hpp"
#include "driver/headless_game.hpp"
#include "flow/game_classes.hpp"
#include "platform/class_registry.hpp"

namespace {

using makeover::driver::Json;

Json ok(makeover::driver::Driver& d, const Json& request) {
  Json a = d.answer(request.dump());
  EXPECT_EQ(a.value("ok", false), true) << request.dump() << " -> " << a.dump();
  return a;
}

TEST(ModelOneSession, StrokingThePowderToolOverItsDotsCountsAndCompletesTheStep) {
  engine::ClassRegistry registry;
  makeover::registerGameClasses(registry);
  makeover::driver::GameSetup setup;
  setup.sceneDirectory = std::filesystem::path(MAKEOVER_TEST_BUILT_CONTENT) / "scenes";
  setup.contentDirectory = MAKEOVER_TEST_BUILT_CONTENT;
  setup.echoLog = false;
  makeover::driver::HeadlessGame game(registry, setup);
  makeover::driver::Driver d(game, {});

  ok(d, {{"cmd", "load"}, {"scene", 3}});
  ok(d, {{"cmd", "advance"}, {"seconds", 2}});  // the powder tool slides in
  const Json tools = ok(d, {{"cmd", "find"}, {"component", "MoneDrag"}})["objects"];
  ASSERT_EQ(tools.size(), 1u) << "one tool in play at the start";
  const Json tool = tools[0];
  EXPECT_EQ(tool["name"], "powdertool");
  const Json tip = ok(d, {{"cmd", "get"}, {"id", tool["children"][0]}})["object"];
  const double gripX = tip["position"][0].get<double>() - tool["position"][0].get<double>();
  const double gripY = tip["position"][1].get<double>() - tool["position"][1].get<double>();
  const Json dots = ok(d, {{"cmd", "find"}, {"name", "powder"}})["objects"];
  ASSERT_GE(dots.size(), 70u);

  ok(d, {{"cmd", "pointer"},
         {"phase", "down"},
         {"x", tool["position"][0]},
         {"y", tool["position"][1]}});
  ok(d, {{"cmd", "advance"}, {"frames", 1}});
  for (const Json& dot : dots) {
    ok(d, {{"cmd", "pointer"},
           {"phase", "move"},
           {"x", dot["position"][0].get<double>() - gripX},
           {"y", dot["position"][1].get<double>() - gripY}});
    ok(d, {{"cmd", "advance"}, {"frames", 1}});
  }
  ok(d, {{"cmd", "pointer"}, {"phase", "up"}, {"x", 0}, {"y", 0}});
  ok(d, {{"cmd", "advance"}, {"frames", 1}});

  const Json num = ok(d, {{"cmd", "field"},
                          {"id", tip["id"]},
                          {"component", "forFirstTool"},
                          {"field", "num"}})["value"];
  EXPECT_GE(num.get<int>(), 70);
  const Json after = ok(d, {{"cmd", "advance"}, {"seconds", 3.5}});
  EXPECT_EQ(ok(d, {{"cmd", "get"}, {"id", tool["id"]}})["object"]["visible"], false);
  const Json next = ok(d, {{"cmd", "find"}, {"component", "MoneDrag"}})["objects"];
  ASSERT_EQ(next.size(), 1u);
  EXPECT_EQ(next[0]["name"], "eyeshade");  // the right eye's first tool
  EXPECT_GT(after["time"].get<double>(), 5.0);
}

}  // namespace
