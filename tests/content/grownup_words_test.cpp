// The words a parent reads follow the system's language, or the one chosen in the parents'
// corner, which is stored; the child's screens show none.

#include <gtest/gtest.h>

#include <string>

#include "content/child_hand.hpp"
#include "content/content_run.hpp"
#include "flow/grownup_words.hpp"
#include "flow/parental_gate.hpp"
#include "platform/ui.hpp"
#include "services/reminder_scheduler.hpp"

namespace {

using testing_support::ChildHand;
using testing_support::ContentRun;

// A missing object is reported by name and gives "", so the test goes on instead of crashing. An
// object that is found must carry a Text.
std::string textOf(engine::Runtime& rt, const char* name) {
  const engine::GameObject* o = rt.findObject(name);
  EXPECT_NE(o, nullptr) << name;
  return o ? o->get<engine::Text>()->text : "";
}

// Set the system's languages and any stored choice before calling this, as the tests do. The 3.2 s
// outlast the launch scene's 3 s loading bar.
void toMainMenu(ContentRun& run) {
  makeover::ReminderScheduler::resetRunForTesting();
  run.load(0);
  run.rt().advanceSeconds(3.2);
}

// Starts from the main menu with the gate closed. It asks the gate for its answer and taps, for
// each digit in order, the key whose label is that digit.
void throughTheGate(ContentRun& run, ChildHand& hand) {
  hand.tap(*run.rt().findObject("grownupsbtn"));
  for (int digit : makeover::ParentalGate::inScene(run.rt())->answer()) {
    for (engine::GameObject* key : run.rt().findObject("gatekeypad")->children()) {
      if (key->child(0)->get<engine::Text>()->text == std::to_string(digit)) hand.tap(*key);
    }
  }
  ASSERT_NE(run.rt().findObject("parentscorner"), nullptr);
}

TEST(GrownupWords, TheSystemsLanguageIsTheFirstWithWordsAndEnglishOtherwise) {
  // The region is dropped, with "-" or "_" before it. "gd" has no words and is passed over, so
  // "hi_IN" behind it wins; with nothing usable, or an empty list, English is left.
  struct Case {
    std::vector<std::string> system;
    const char* language;
    const char* title;
  };
  for (const Case& c :
       {Case{{"pl-PL", "en-US"}, "pl", "Dla dorosłych"}, Case{{"gd", "hi_IN"}, "hi", "बड़ों के लिए"},
        Case{{"gd"}, "en", "For grown-ups"}, Case{{}, "en", "For grown-ups"}}) {
    ContentRun run;
    run.engine.services.languages().languages = c.system;
    toMainMenu(run);
    ChildHand hand(run.rt());
    hand.tap(*run.rt().findObject("grownupsbtn"));
    EXPECT_EQ(makeover::GrownupWords::instance(run.rt()).language(), c.language);
    EXPECT_EQ(textOf(run.rt(), "gatetitle"), c.title) << c.language;
    EXPECT_TRUE(run.errors().empty()) << run.errors().front();
  }
}

TEST(GrownupWords, TheGateSpellsTheDigitsAndTheCornerChangesTheLanguageForGood) {
  ContentRun run;
  run.engine.services.languages().languages = {"de-AT"};
  toMainMenu(run);
  ChildHand hand(run.rt());
  hand.tap(*run.rt().findObject("grownupsbtn"));
  const std::string question = textOf(run.rt(), "gatequestion");
  const auto& answer = makeover::ParentalGate::inScene(run.rt())->answer();
  static const char* const german[] = {"null", "eins",  "zwei",   "drei", "vier",
                                       "fünf", "sechs", "sieben", "acht", "neun"};
  // The table is indexed by the digit itself: an answer of 4, 0, 7 would read "vier, null,
  // sieben".
  EXPECT_EQ(question,
            std::string(german[answer[0]]) + ", " + german[answer[1]] + ", " + german[answer[2]]);
  EXPECT_EQ(textOf(run.rt(), "gateprompt"), "Tippen Sie diese Zahlen an:");
  // Closed again because throughTheGate presses the grown-ups button itself.
  hand.tap(*run.rt().findObject("gateclose"));

  throughTheGate(run, hand);
  EXPECT_EQ(textOf(run.rt(), "soundlabel"), "Ton");
  EXPECT_EQ(textOf(run.rt(), "languagename"), "Deutsch");
  hand.tap(*run.rt().findObject("languagebtn"));
  // The choice is stored by the tap itself; the words on the screen are given 0.1 s to follow.
  EXPECT_EQ(run.engine.settings.get("language"), "pt") << "the one after German";
  hand.waitSeconds(0.1);
  EXPECT_EQ(textOf(run.rt(), "languagename"), "Português");
  EXPECT_EQ(textOf(run.rt(), "soundlabel"), "Som") << "the shown words follow";
  EXPECT_EQ(textOf(run.rt(), "lookssummary"), "Ainda não há looks guardados.")
      << "as do the words the game sets";
  // Five more languages follow Portuguese, Hindi the last of them, so the sixth tap comes round to
  // English.
  for (int i = 0; i < 6; ++i) hand.tap(*run.rt().findObject("languagebtn"));
  EXPECT_EQ(run.engine.settings.get("language"), "en") << "round to the first after Hindi";

  // The stored choice wins over the system's language at the next launch.
  ContentRun next;
  // The two settings disagree on purpose: Turkish can only come from the stored choice.
  next.engine.settings.set("language", "tr");
  next.engine.services.languages().languages = {"de"};
  toMainMenu(next);
  EXPECT_EQ(makeover::GrownupWords::instance(next.rt()).language(), "tr");
  // Must stop the test when it fails, since front() on an empty list is undefined.
  ASSERT_FALSE(next.engine.services.notifications().pending().empty());
  EXPECT_EQ(next.engine.services.notifications().pending().front().title.find("Your"),
            std::string::npos)
      << "the reminders are in Turkish too";
  EXPECT_TRUE(run.errors().empty()) << run.errors().front();
}

}  // namespace
