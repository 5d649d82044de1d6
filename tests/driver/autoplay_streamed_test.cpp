// The autoplay on the built game while its scenes arrive late, as a browser streams them: the
// play waits with each load and goes on step for step as when they were there all along.

#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "built_game_session.hpp"
#include "driver/autoplayer.hpp"
#include "platform/runtime.hpp"

namespace driver_tests {
namespace {

struct StreamedPlay {
  std::string progress;
  std::string message;
  std::uint64_t frame = 0;
  int waits = 0;  // asks answered "not yet"
};

// Model one from the launch screen until the foundation scene has loaded; with `lateBy`, each
// scene's files arrive only after that many asks.
StreamedPlay playUntilTheFoundation(int lateBy) {
  // Each play begins with no model picked, as a fresh run of the game does.
  makeover::GameState::instance().modelPicked = false;
  makeover::GameState::instance().chosenModel = 0;
  BuiltGameSession session;
  engine::Runtime& rt = session.game.runtime();
  StreamedPlay played;
  std::map<int, int> asks;
  if (lateBy > 0) {
    rt.setSceneArrival([&](int index) {
      const bool arrived = ++asks[index] > lateBy;
      played.waits += arrived ? 0 : 1;
      return arrived;
    });
  }
  std::string error;
  EXPECT_TRUE(rt.loadSceneNow(0, &error)) << error;
  makeover::driver::AutoplayConfig config;
  config.pick = 0;
  config.stopRequested = [&rt] { return rt.sceneIndex() == 2; };
  std::ostringstream progress;
  makeover::driver::Autoplayer player(rt, {}, config, progress);
  EXPECT_FALSE(player.start());
  std::optional<makeover::driver::AutoplayResult> over;
  for (int calls = 0; !over && calls < 100'000; ++calls) over = player.advance();
  played.progress = progress.str();
  played.message = over ? over->message : "no end";
  played.frame = rt.frame();
  return played;
}

TEST(AutoplayStreamed, ScenesThatArriveLatePlayStepForStepAsThoseThereAllAlong) {
  const StreamedPlay there = playUntilTheFoundation(0);
  const StreamedPlay late = playUntilTheFoundation(40);
  EXPECT_NE(there.progress.find("scene 1 loaded"), std::string::npos) << there.progress;
  EXPECT_EQ(late.waits, 80) << "the selection screen and the foundation each waited";
  EXPECT_EQ(late.progress, there.progress);
  EXPECT_EQ(late.message, there.message);
  EXPECT_EQ(late.frame, there.frame);
}

}  // namespace
}  // namespace driver_tests
