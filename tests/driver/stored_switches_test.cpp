// The parents' switches outlive the run: set through the gate in one launch, the next launch
// starts as they were left.

#include <gtest/gtest.h>

#include <string>

#include "driver/built_game_session.hpp"
#include "flow/parental_gate.hpp"
#include "platform/ui.hpp"
#include "services/reminder_scheduler.hpp"
#include "support/temporary_folder.hpp"

namespace driver_tests {
namespace {

using makeover::driver::HeadlessGame;

// One run of the built game on a given data folder. Destroying it ends the run, so two of them in
// turn on one folder act as two launches.
struct Launch {
  explicit Launch(const std::filesystem::path& data) : game(gameClasses(registry), setup(data)) {
    // Both launches share one process, so what the scheduler remembers about a run has to be
    // cleared for each of them.
    makeover::ReminderScheduler::resetRunForTesting();
  }
  // Static because the constructor calls it while the game member is still being built.
  static makeover::driver::GameSetup setup(const std::filesystem::path& data) {
    makeover::driver::GameSetup s = builtContentSetup();
    s.dataDirectory = data;
    return s;
  }
  engine::Runtime& rt() { return game.runtime(); }
  void toMainMenu() {
    std::string error;
    // A failed ASSERT leaves just this helper; the calling test goes on.
    ASSERT_TRUE(rt().loadSceneNow(0, &error)) << error;
    // Slightly longer than the three seconds the loading bar takes, so the main menu is showing
    // afterwards.
    rt().advanceSeconds(3.2);
  }
  // Presses where the object is drawn, turning its canvas position into window pixels, so the tap
  // takes the same way as a finger's. The two frames afterwards let the game act on it before the
  // next step.
  void tap(const char* name) {
    engine::GameObject* o = rt().findObject(name);
    ASSERT_NE(o, nullptr) << name;
    game.tap(rt().camera().canvasToScreen(o->worldPosition().xy()));
    rt().advanceFrames(2);
  }
  // Answers the gate as a parent would: it reads the expected digits from the gate and taps the
  // matching keys in turn.
  void throughTheGate() {
    tap("grownupsbtn");
    makeover::ParentalGate* gate = makeover::ParentalGate::inScene(rt());
    ASSERT_NE(gate, nullptr);
    for (int digit : gate->answer()) {
      for (engine::GameObject* key : rt().findObject("gatekeypad")->children()) {
        // Keys are matched by the digit they show, not by their names, so the first child of each
        // key must carry the text.
        if (key->child(0)->get<engine::Text>()->text == std::to_string(digit))
          tap(key->name().c_str());
      }
    }
    ASSERT_NE(rt().findObject("parentscorner"), nullptr);
  }

  // Declared before game, because members are built in this order and the game's constructor is
  // given the filled registry.
  engine::ClassRegistry registry;
  HeadlessGame game;
};

TEST(StoredSwitches, TheNextLaunchStartsWithTheSwitchesAndVolumesAsTheParentLeftThem) {
  // Outlives both launches, since the folder is all that passes from the first to the second.
  testing_support::TemporaryFolder data("stored-switches");
  {
    // The inner block ends this launch before the second one opens the same folder.
    Launch first(data.path());
    EXPECT_FALSE(first.rt().audioPaused()) << "sound is on until a parent turns it off";
    first.toMainMenu();
    // Shows that reminders are scheduled while their switch is on, which gives the empty list in
    // the second launch its meaning.
    EXPECT_EQ(first.game.services().notifications().pending().size(), 2u);
    first.throughTheGate();
    first.tap("soundswitch");
    first.tap("musiclevel0");
    first.tap("effectslevel1");
    first.tap("remindersswitch");
    EXPECT_TRUE(first.rt().audioPaused());
  }
  Launch second(data.path());
  EXPECT_TRUE(second.rt().audioPaused()) << "before the first scene";
  second.toMainMenu();
  EXPECT_TRUE(second.game.services().notifications().pending().empty());
  second.throughTheGate();
  EXPECT_FALSE(second.rt().findObject("musicplayer")->get<engine::AudioSource>()->isPlaying());
  // Level 1 of the effects stands for a volume of 0.4. The voices were not touched and stay at 1,
  // so the levels are kept apart.
  EXPECT_FLOAT_EQ(second.rt().groupVolume(engine::AudioGroup::Effects), 0.4f);
  EXPECT_FLOAT_EQ(second.rt().groupVolume(engine::AudioGroup::Voices), 1.0f);
  EXPECT_TRUE(second.rt().findObject("musiclevel0")->child(0)->activeSelf());
  for (const char* name : {"soundswitch", "remindersswitch"})
    EXPECT_EQ(second.rt().findObject(name)->get<engine::UiImage>()->picture->name, "switch-off")
        << name;
  std::string error;
  ASSERT_TRUE(second.rt().loadSceneNow(1, &error)) << error;
  EXPECT_EQ(second.rt().findObject("soundbtn")->get<engine::UiImage>()->picture->name,
            "button-sound-off")
      << "the scenes' sound buttons show it";
}

}  // namespace
}  // namespace driver_tests
