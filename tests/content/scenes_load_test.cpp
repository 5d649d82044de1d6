// The built scenes load with the game's classes and run without an error.

#include <gtest/gtest.h>

#include "content/child_hand.hpp"
#include "content/content_run.hpp"
#include "flow/game_state.hpp"
#include "platform/audio_source.hpp"
#include "platform/ui.hpp"
#include "services/in_app_update_check.hpp"
#include "services/reminder_scheduler.hpp"

namespace {

using testing_support::ChildHand;
using testing_support::ContentRun;

// Loads built scenes by number, advances simulated time and checks which named objects can be
// found, a null look-up meaning that the object is not showing. Each test has its own ContentRun,
// but GameState, the reminder scheduler and the update check keep state outside it. The tests
// therefore set or reset what they depend on before loading a scene, which keeps them independent
// of the order they run in.
TEST(BuiltScenes, TheLaunchSceneShowsTheMenuAfterItsBarAndPlayOpensTheSelection) {
  makeover::ReminderScheduler::resetRunForTesting();
  makeover::InAppUpdateCheck::resetRunForTesting();
  ContentRun run;
  bool selectionLoaded = false;
  // A tiny scene takes number 1, so pressing play ends in a flag and one object and this test does
  // not depend on the built selection screen.
  run.rt().registerScene(1, [&](engine::Runtime& r) {
    selectionLoaded = true;
    r.createObject("selection");
  });
  run.load(0);
  // Stops partway through the loading bar: the fill must be strictly between 0 and 1 and the menu
  // still absent. The further 1.6 seconds below bring the total to 3.1, when the bar has finished.
  run.rt().advanceSeconds(1.5);
  const engine::GameObject* bar = run.rt().findObject("bartofill");
  ASSERT_NE(bar, nullptr);
  EXPECT_GT(bar->get<engine::UiImage>()->fill, 0.0f);
  EXPECT_LT(bar->get<engine::UiImage>()->fill, 1.0f);
  EXPECT_EQ(run.rt().findObject("mainmenu"), nullptr);
  // The run's two reminders, in friendly words, and the store asked once for an update.
  const auto& reminders = run.engine.services.notifications().pending();
  ASSERT_EQ(reminders.size(), 2u);
  for (const engine::Notification& n : reminders) {
    // Guards against the raw text identifiers showing in place of the words.
    EXPECT_NE(n.title, "G_Name");
    EXPECT_NE(n.text, "G_Discription");
  }
  EXPECT_EQ(reminders[0].delaySeconds, 60);
  EXPECT_EQ(run.engine.services.update().infoRequests(), 1);

  run.rt().advanceSeconds(1.6);
  const engine::GameObject* play = run.rt().findObject("playbtn");
  ASSERT_NE(play, nullptr) << "the main menu shows once the bar is full";
  EXPECT_EQ(run.rt().findObject("loadingscreen"), nullptr);

  ChildHand(run.rt()).tap(*play);
  EXPECT_TRUE(selectionLoaded);
  // The click object and the advert façade live on in the next scene.
  EXPECT_NE(run.rt().findObject("btnsounds"), nullptr);
  // Both objects must survive the scene change, so they are looked up only after play has loaded
  // scene 1.
  EXPECT_NE(run.rt().findObject("ADScript"), nullptr);
  EXPECT_TRUE(run.errors().empty()) << run.errors().front();
}

TEST(BuiltScenes, BackFromAModelSceneShowsTheSelectionScreenWithTheChoiceKept) {
  ContentRun run;
  // Set before the load, as if a model had been picked earlier. The choice counts from zero, so 5
  // is the sixth mark in the loop below.
  makeover::GameState::instance().chosenModel = 5;
  makeover::GameState::instance().modelPicked = true;
  run.load(8);
  run.rt().advanceSeconds(1);
  const engine::GameObject* back = run.rt().findObject("backbtn");
  ASSERT_NE(back, nullptr);
  ChildHand(run.rt()).tap(*back);
  run.rt().step();
  EXPECT_EQ(run.rt().sceneIndex(), 1);
  EXPECT_NE(run.rt().findObject("selectionscreen"), nullptr);
  EXPECT_EQ(makeover::GameState::instance().chosenModel, 5);
  // Her figure is still marked, the only one, and play can be pressed at once.
  const engine::GameObject* marks = run.rt().findObject("allmodels");
  ASSERT_NE(marks, nullptr);
  for (std::size_t i = 0; i < marks->children().size(); ++i)
    EXPECT_EQ(marks->children()[i]->activeSelf(), i == 5) << "mark " << i;
  const engine::GameObject* play = run.rt().findObject("playobj");
  ASSERT_NE(play, nullptr);
  EXPECT_TRUE(play->activeSelf());
  // GameState outlives this run, so the pick is cleared for the tests that follow in the same
  // process.
  makeover::GameState::instance().chosenModel = 0;
  makeover::GameState::instance().modelPicked = false;
  EXPECT_TRUE(run.errors().empty()) << run.errors().front();
}

TEST(BuiltScenes, TheSelectionScreenMarksNothingBeforeTheFirstPick) {
  // Cleared before the load because another test in the process may have left a pick behind.
  makeover::GameState::instance().modelPicked = false;
  ContentRun run;
  run.load(1);
  run.rt().step();
  const engine::GameObject* marks = run.rt().findObject("allmodels");
  ASSERT_NE(marks, nullptr);
  for (const engine::GameObject* mark : marks->children()) EXPECT_FALSE(mark->activeSelf());
  // The play button waits, hidden, beside the marks.
  bool playHidden = false;
  // A hidden object has to be reached through its parent's children, since the look-up by name
  // finds active ones. The flag starts false, so a missing play button fails the test just as a
  // visible one does.
  for (const engine::GameObject* child : marks->parent()->children())
    if (child->name() == "playobj") playHidden = !child->activeSelf();
  EXPECT_TRUE(playHidden);
  EXPECT_TRUE(run.errors().empty()) << run.errors().front();
}

TEST(BuiltScenes, ModelOnesSceneLoadsAndStartsItsPowderStep) {
  ContentRun run;
  run.load(3);
  run.rt().advanceSeconds(2);
  const engine::GameObject* puff = run.rt().findObject("powdertool");
  ASSERT_NE(puff, nullptr);
  // The local position is relative to the puff's parent, and it is read after two seconds, while
  // the puff is at its waiting place.
  const engine::Vec3 at = puff->localPosition();
  EXPECT_NEAR(at.x, 1.25f, 1e-3f) << "the puff waits below the tool slot, off the face";
  EXPECT_NEAR(at.y, -3.2f, 1e-3f);
  EXPECT_NE(run.rt().findObject("backbtn"), nullptr);
  EXPECT_NE(run.rt().findObject("btnsounds"), nullptr);
  // The next button is not showing while the powder step is under way.
  EXPECT_EQ(run.rt().findObject("nextbtn"), nullptr);
  EXPECT_TRUE(run.errors().empty()) << run.errors().front();
}

}  // namespace
