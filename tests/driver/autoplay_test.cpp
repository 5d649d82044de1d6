// The autoplay on the fixture scenes: it finds the tools, their targets and the buttons by
// what they are, not by name, and plays through to the done button.

#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "driver/autoplayer.hpp"
#include "driver/driver_session.hpp"
#include "platform/runtime.hpp"
#include "platform/ui.hpp"
#include "support/temporary_folder.hpp"

namespace driver_tests {
namespace {

using makeover::driver::AutoplayConfig;
using makeover::driver::Autoplayer;
using makeover::driver::AutoplayResult;
using makeover::driver::BackendHooks;

// Copied out of a run because the game and its scene are local to autoplay() and gone once it
// returns.
struct Played {
  AutoplayResult result;
  std::string progress;
  // Stays false as well when the scene holds no TestController, so it only means something on a
  // scene that has one.
  bool backPressed = false;
};

// Plays one scene to its end on a fresh game, so runs share no scene state. A failed load is
// recorded but does not stop the play. The registry is declared before the game and therefore
// outlives it.
Played autoplay(int scene, AutoplayConfig config = {}, BackendHooks hooks = {}) {
  engine::ClassRegistry registry;
  registerTestClasses(registry);
  makeover::driver::HeadlessGame game(registry, fixtureSetup());
  std::string error;
  EXPECT_TRUE(game.runtime().loadSceneNow(scene, &error)) << error;
  std::ostringstream progress;
  Played played;
  played.result = Autoplayer(game, std::move(hooks), std::move(config), progress).play();
  played.progress = progress.str();
  // Read here, while the game still exists.
  if (auto* controller = game.runtime().findBehaviour<TestController>()) {
    played.backPressed = controller->backPressed;
  }
  return played;
}

AutoplayConfig seeded(std::uint64_t seed) {
  AutoplayConfig c;
  c.seed = seed;
  return c;
}

// Needs a screenshot hook beside it, or the play is refused.
AutoplayConfig withShots(const std::filesystem::path& folder) {
  AutoplayConfig c;
  c.shotsDirectory = folder;
  return c;
}

// Needs a presentFrame hook beside it, or the play is refused.
AutoplayConfig inWindow() {
  AutoplayConfig c;
  c.realTime = true;
  return c;
}

// The progress lines without their times.
std::string untimed(const std::string& progress) {
  // Cuts out pieces such as " at 12.5 s", leading space included, so that the remaining text can
  // be compared word for word.
  return std::regex_replace(progress, std::regex(" at [0-9.]+ s"), "");
}

// The expected text fixes the order of the steps, the touches each tool takes and the one button
// pressed on the way. The last press, on the done button, has no line of its own, which is why
// four steps are counted.
TEST(Autoplay, PlaysEveryToolAndTheNewButtonsThroughToTheDoneButton) {
  const Played p = autoplay(0);
  ASSERT_TRUE(p.result.done) << p.result.message << "\n" << p.progress;
  EXPECT_EQ(untimed(p.progress),
            "step 1: \"brush\" done after 4 touches\n"
            "step 2: \"pen\" done after 3 touches\n"
            "step 3: pressed \"next\"\n"
            "step 4: \"lens\" done after 1 touch\n");
  EXPECT_EQ(p.result.steps, 4);
  EXPECT_FALSE(p.backPressed);  // there since the scene began
  // The times differ from run to run, so only the shape of the whole message is checked, with one
  // decimal for each time.
  EXPECT_TRUE(std::regex_match(p.result.message,
                               std::regex("done: [0-9]+\\.[0-9] s simulated in [0-9]+\\.[0-9] s")))
      << p.result.message;
  EXPECT_GT(p.result.simulatedSeconds, 5);
  EXPECT_LT(p.result.simulatedSeconds, 30);
}

TEST(Autoplay, AButtonACardCoveredForAWhileIsNotNewWhenTheCardCloses) {
  // A card over the whole screen from the moment "next" shows, for a second: then "next" is
  // new, and "back", there since the scene began, is not.
  AutoplayConfig config;
  // These two keep the card's state from frame to frame. The callback holds references to them, so
  // they are still the ones it changes when the config is copied into autoplay().
  engine::ObjectRef card;
  std::uint64_t cardUntil = 0;
  config.afterFrame = [&](engine::Runtime& rt) {
    // Zero means that no card has been laid yet, so the card is made only once, however long
    // "next" stays on the screen.
    if (!cardUntil && rt.findObject("next")) {
      engine::GameObject& c = rt.createObject("card", rt.findObject("ui"));
      c.add<engine::UiImage>().size = {engine::Canvas::kReferenceWidth,
                                       engine::Canvas::kReferenceHeight};
      card = engine::ObjectRef(&c);
      // Sixty frames are one second of play: a card laid in frame 200 goes at the first call in
      // frame 260 or later.
      cardUntil = rt.frame() + 60;
    } else if (card && rt.frame() >= cardUntil) {
      // The reference is tested before it is followed, so an empty one is never dereferenced here.
      rt.destroy(*card);
    }
  };
  const Played p = autoplay(0, config);
  ASSERT_TRUE(p.result.done) << p.result.message << "\n" << p.progress;
  // Without this the test could pass with no card ever laid.
  EXPECT_GT(cardUntil, 0u);
  EXPECT_FALSE(p.backPressed);
  EXPECT_NE(p.progress.find("step 3: pressed \"next\""), std::string::npos) << p.progress;
}

// The progress is compared with its times left in, so the two plays must agree on when each step
// ended and not just on the order.
TEST(Autoplay, TheSameSeedPlaysTheSameGame) {
  const Played a = autoplay(0, seeded(3));
  const Played b = autoplay(0, seeded(3));
  EXPECT_EQ(a.progress, b.progress);
  EXPECT_EQ(a.result.simulatedSeconds, b.result.simulatedSeconds);
}

TEST(Autoplay, WritesAShotAtEveryFinishedStepAndAtTheEnd) {
  std::vector<std::string> shots;
  BackendHooks hooks;
  // Stands in for a renderer: it notes the file name and reports success without writing anything.
  // The folder found afterwards was therefore made by the play, since the test never creates it.
  hooks.screenshot = [&](engine::Runtime&, const std::string& file, std::string&) {
    shots.push_back(std::filesystem::path(file).filename().string());
    return true;
  };
  const testing_support::TemporaryFolder temporary("makeover-autoplay-shots");
  const auto folder = temporary.path() / "shots";
  const Played p = autoplay(0, withShots(folder), hooks);
  ASSERT_TRUE(p.result.done) << p.result.message;
  // One for each of the four steps and a fifth for the end.
  EXPECT_EQ(shots, (std::vector<std::string>{"shot-001.png", "shot-002.png", "shot-003.png",
                                             "shot-004.png", "shot-005.png"}));
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  std::filesystem::remove_all(folder);

  // The first shot that fails ends the play, and its message joins the file's name to the hook's
  // error text.
  hooks.screenshot = [](engine::Runtime&, const std::string&, std::string& error) {
    error = "no renderer";
    return false;
  };
  const Played failed = autoplay(0, withShots(folder), hooks);
  EXPECT_FALSE(failed.result.done);
  EXPECT_NE(failed.result.message.find("shot-001.png: no renderer"), std::string::npos);
  std::filesystem::remove_all(folder);
}

TEST(Autoplay, GivesUpNamingTheStepWhenNothingMovesOnForThirtySeconds) {
  const Played p = autoplay(2);  // the tool's tip takes no notice of the dots on screen
  EXPECT_FALSE(p.result.done);
  EXPECT_EQ(p.result.message,
            "stuck at step 1 (stroking \"stick\"): no progress for 30.0 s of play");
  // No step ever finishes, so the thirty seconds run from about the start of play and the total
  // stays just above the limit.
  EXPECT_GE(p.result.simulatedSeconds, 30);
  EXPECT_LT(p.result.simulatedSeconds, 31);
  EXPECT_EQ(p.progress, "");
}

TEST(Autoplay, FailsWhenAToolPaintsWithNoFingerDown) {
  const Played p = autoplay(3);  // the tool waits with its tip on a dot
  EXPECT_FALSE(p.result.done);
  EXPECT_EQ(p.result.message,
            "a tool painted by itself at step 1 (waiting for the first thing to do): a \"spot\" "
            "target was stamped with no finger down");
  // Fewer than six frames at 60 a second: the fault is reported almost at once and does not wait
  // for the thirty second limit.
  EXPECT_LT(p.result.simulatedSeconds, 0.1);
}

TEST(Autoplay, TheWindowDemoPresentsEveryFrameAndStopsWhenTheWindowCloses) {
  int presented = 0;
  BackendHooks hooks;
  // Answers true for frames one and two and false for the third, which counts as the window
  // closing. A count of exactly 3 shows that no frame was presented after that.
  hooks.presentFrame = [&](engine::Runtime&) { return ++presented < 3; };
  const Played p = autoplay(0, inWindow(), hooks);
  EXPECT_FALSE(p.result.done);
  EXPECT_EQ(presented, 3);
  EXPECT_NE(p.result.message.find("the window was closed at step 1"), std::string::npos);
}

// Neither call passes any hooks, so each config asks for something that nothing can provide, and
// the message says which.
TEST(Autoplay, RefusesToStartWithoutTheBackendItNeeds) {
  EXPECT_NE(autoplay(0, inWindow()).result.message.find("run with --headless"), std::string::npos);
  EXPECT_NE(autoplay(0, withShots("shots")).result.message.find("--shots needs"),
            std::string::npos);
}

}  // namespace
}  // namespace driver_tests
