// The whole game on the built scenes: the driver presses play as a test would, then the
// autoplay picks model six and plays on, through the spa and the foundation, to her ending.

#include <gtest/gtest.h>

#include <sstream>

#include "driver/autoplayer.hpp"
#include "driver/built_game_session.hpp"

namespace {

using driver_tests::Json;

TEST(WholeGameSession, PlayLeadsToTheSelectionAndModelSixThroughTheFoundationToHerScene) {
  driver_tests::BuiltGameSession s;

  s.ok({{"cmd", "load"}, {"scene", 0}});
  s.ok({{"cmd", "advance"}, {"seconds", 3.5}});  // the loading bar, then the main menu
  const Json play = s.ok({{"cmd", "find"}, {"name", "playbtn"}})["objects"];
  ASSERT_EQ(play.size(), 1u);
  s.ok({{"cmd", "click"}, {"id", play[0]["id"]}});
  s.ok({{"cmd", "advance"}, {"frames", 3}});
  EXPECT_EQ(s.ok({{"cmd", "state"}})["scene"], 1);

  std::ostringstream progress;
  makeover::driver::AutoplayConfig pickSix;
  pickSix.pick = 5;
  const auto played = makeover::driver::Autoplayer(s.game, {}, pickSix, progress).play();
  ASSERT_TRUE(played.done) << played.message << "\n" << progress.str();
  const std::string lines = progress.str();
  const std::size_t foundation = lines.find("scene 2 loaded");
  ASSERT_NE(foundation, std::string::npos) << lines;
  const std::size_t herScene = lines.find("scene 8 loaded", foundation);
  ASSERT_NE(herScene, std::string::npos) << lines;
  EXPECT_NE(lines.find("ending shown", herScene), std::string::npos) << lines;
  const Json state = s.ok({{"cmd", "state"}});
  EXPECT_EQ(state["scene"], 8);
  EXPECT_EQ(state["selectedModel"], 5);
}

}  // namespace
