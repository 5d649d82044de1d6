// The whole game on the built scenes: the driver presses play as a test would, then the
// autoplay picks model six and plays on, through the spa and the foundation, to her ending.

#include <gtest/gtest.h>

#include <sstream>

#include "driver/autoplayer.hpp"
#include "driver/driver.hpp"
#include "driver/headless_game.hpp"
#include "flow/game_classes.hpp"
#include "flow/game_state.hpp"
#include "platform/class_registry.hpp"

namespace {

using makeover::driver::Json;

Json ok(makeover::driver::Driver& d, const Json& request) {
  Json a = d.answer(request.dump());
  EXPECT_EQ(a.value("ok", false), true) << request.dump() << " -> " << a.dump();
  return a;
}

std::uint64_t visibleId(makeover::driver::Driver& d, const std::string& name) {
  const Json found = ok(d, {{"cmd", "find"}, {"name", name}})["objects"];
  EXPECT_EQ(found.size(), 1u) << name;
  return found.empty() ? 0 : found[0]["id"].get<std::uint64_t>();
}

TEST(WholeGameSession, PlayLeadsToTheSelectionAndModelSixThroughTheFoundationToHerScene) {
  engine::ClassRegistry registry;
  makeover::registerGameClasses(registry);
  makeover::driver::GameSetup setup;
  setup.sceneDirectory = std::filesystem::path(MAKEOVER_TEST_BUILT_CONTENT) / "scenes";
  setup.contentDirectory = MAKEOVER_TEST_BUILT_CONTENT;
  setup.echoLog = false;
  makeover::driver::HeadlessGame game(registry, setup);
  makeover::driver::Driver d(
      game, {{}, [] { return std::optional<int>(makeover::GameState::instance().chosenModel); }});

  ok(d, {{"cmd", "load"}, {"scene", 0}});
  ok(d, {{"cmd", "advance"}, {"seconds", 3.5}});  // the loading bar, then the main menu
  ok(d, {{"cmd", "click"}, {"id", visibleId(d, "playbtn")}});
  ok(d, {{"cmd", "advance"}, {"frames", 3}});
  EXPECT_EQ(ok(d, {{"cmd", "state"}})["scene"], 1);

  std::ostringstream progress;
  makeover::driver::AutoplayConfig pickSix;
  pickSix.pick = 5;
  const auto played = makeover::driver::Autoplayer(game, {}, pickSix, progress).play();
  ASSERT_TRUE(played.done) << played.message << "\n" << progress.str();
  const std::string lines = progress.str();
  const std::size_t foundation = lines.find("scene 2 loaded");
  ASSERT_NE(foundation, std::string::npos) << lines;
  const std::size_t herScene = lines.find("scene 8 loaded", foundation);
  ASSERT_NE(herScene, std::string::npos) << lines;
  EXPECT_NE(lines.find("ending shown", herScene), std::string::npos) << lines;
  const Json state = ok(d, {{"cmd", "state"}});
  EXPECT_EQ(state["scene"], 8);
  EXPECT_EQ(state["selectedModel"], 5);
}

}  // namespace
