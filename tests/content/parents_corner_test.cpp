// The parents' corner of the built launch scene: the cog asks the parental gate, which lets
// through only the digits it spells out, and the panel's switches change the stored settings.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "content/child_hand.hpp"
#include "content/content_run.hpp"
#include "flow/parental_gate.hpp"
#include "platform/services/random.hpp"
#include "platform/ui.hpp"
#include "services/reminder_scheduler.hpp"

namespace {

using testing_support::ChildHand;
using testing_support::ContentRun;

// Fixture for the parents' corner in the built launch scene, each test starting on the main menu.
// The tests read the gate as a parent would, by its words and key labels, because the digits and
// the order of the keys can change from one asking to the next.
class ParentsCorner : public ::testing::Test {
 protected:
  void SetUp() override {
    makeover::ReminderScheduler::resetRunForTesting();
    run.load(0);
    run.rt().advanceSeconds(3.2);  // the loading bar, then the main menu
    // A fatal failure in SetUp keeps the test body from running, so the tests can use cog() at the
    // start without checking it.
    ASSERT_NE(cog(), nullptr);
  }
  engine::GameObject* cog() { return run.rt().findObject("grownupsbtn"); }
  bool panelOpen() { return run.rt().findObject("parentscorner") != nullptr; }
  bool gateAsking() { return run.rt().findObject("gatescreen") != nullptr; }
  engine::GameObject& found(const char* name) {
    engine::GameObject* o = run.rt().findObject(name);
    EXPECT_NE(o, nullptr) << name;
    return *o;
  }
  std::string question() { return found("gatequestion").get<engine::Text>()->text; }
  // The digits the question spells, read as a parent reads them.
  std::vector<int> digitsAsked() {
    static const std::array<std::string, 10> words = {"zero", "one", "two",   "three", "four",
                                                      "five", "six", "seven", "eight", "nine"};
    std::vector<int> digits;
    // Splits at the commas and drops the blanks before each word: in "two, seven, one" the second
    // piece is " seven", which becomes "seven" and is found at index 7 of the table.
    std::stringstream in(question());
    std::string word;
    while (std::getline(in, word, ',')) {
      word.erase(0, word.find_first_not_of(' '));
      const auto it = std::find(words.begin(), words.end(), word);
      EXPECT_NE(it, words.end()) << "\"" << word << "\" in \"" << question() << "\"";
      digits.push_back(static_cast<int>(it - words.begin()));
    }
    return digits;
  }
  // Goes by the label on the key, since the keypad is shuffled and a key's place does not tell its
  // digit. If no label matches, the failure is recorded and the cog is returned only because a
  // reference has to be.
  engine::GameObject& keyShowing(int digit) {
    for (engine::GameObject* key : found("gatekeypad").children()) {
      if (key->child(0)->get<engine::Text>()->text == std::to_string(digit)) return *key;
    }
    ADD_FAILURE() << "no key shows " << digit;
    return *cog();
  }
  std::string keypadOrder() {
    std::string order;
    for (engine::GameObject* key : found("gatekeypad").children())
      order += key->child(0)->get<engine::Text>()->text;
    return order;
  }
  void openCorner() {
    hand.tap(*cog());
    ASSERT_TRUE(gateAsking());
    // The question is read once, before the first tap; the digits are then tapped in the order
    // asked.
    for (int d : digitsAsked()) hand.tap(keyShowing(d));
    ASSERT_TRUE(panelOpen());
  }

  ContentRun run;
  ChildHand hand{run.rt()};
};

TEST_F(ParentsCorner, TheCogAsksForThreeDigitsInWordsOnAShuffledKeypadThatCoversTheView) {
  hand.tap(*cog());
  ASSERT_TRUE(gateAsking());
  EXPECT_FALSE(panelOpen());
  const std::vector<int> first = digitsAsked();
  ASSERT_EQ(first.size(), 3u);
  const std::string firstOrder = keypadOrder();
  std::string sorted = firstOrder;
  // Sorting takes the shuffle out, so only the set of digits is compared; zero is not among them.
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, "123456789") << "the nine digits, each once";

  const engine::Rect veil = found("gateveil").get<engine::UiImage>()->canvasRect();
  EXPECT_GE(veil.width(), engine::Canvas::kReferenceWidth);
  EXPECT_GE(veil.height(), engine::Canvas::kReferenceHeight);
  for (engine::GameObject* key : found("gatekeypad").children()) {
    const engine::Rect area = key->get<engine::UiImage>()->canvasRect();
    EXPECT_GE(std::min(area.width(), area.height()), 120) << key->name();
  }

  // A wrong key shuts it; asked again, it has new digits and a new order.
  hand.tap(keyShowing(first[0] % 9 + 1));
  // The key tapped above is first[0] % 9 + 1, which stays within 1 to 9 and differs from the right
  // digit: 4 gives 5 and 9 gives 1.
  EXPECT_FALSE(gateAsking());
  EXPECT_FALSE(panelOpen());
  hand.tap(*cog());
  EXPECT_NE(digitsAsked(), first);
  EXPECT_NE(keypadOrder(), firstOrder);

  // Two right digits and then a wrong one: still shut.
  const std::vector<int> asked = digitsAsked();
  hand.tap(keyShowing(asked[0]));
  hand.tap(keyShowing(asked[1]));
  EXPECT_TRUE(gateAsking());
  // The first digit serves as the wrong third one, which holds as long as the third digit asked
  // differs from the first.
  hand.tap(keyShowing(asked[0]));
  EXPECT_FALSE(gateAsking());
  EXPECT_FALSE(panelOpen());

  // The close button, and a press beside the board, shut it with nothing done.
  for (const char* beside : {"gateclose", "gateveil"}) {
    hand.tap(*cog());
    ASSERT_TRUE(gateAsking());
    if (std::string(beside) == "gateveil") {
      // A raw press near the corner of the screen, because the board lies over part of the veil
      // and must not be hit. Down and up are sent in separate frames.
      run.rt().pushPointer({engine::PointerPhase::Down, {5, 5}});
      run.rt().step();
      run.rt().pushPointer({engine::PointerPhase::Up, {5, 5}});
      run.rt().step();
    } else {
      hand.tap(found(beside));
    }
    EXPECT_FALSE(gateAsking()) << beside;
    EXPECT_FALSE(panelOpen()) << beside;
  }

  // After all these refusals the right digits still open the corner, so a failed attempt does not
  // lock a parent out.
  openCorner();
  EXPECT_FALSE(gateAsking());
  // The message after the check is evaluated only when the check fails, so front() is not called
  // on an empty list.
  EXPECT_TRUE(run.errors().empty()) << run.errors().front();
}

TEST_F(ParentsCorner, NeitherALongHoldNorAThousandRandomTapSequencesOpenIt) {
  hand.hold(*cog(), 5);
  EXPECT_FALSE(panelOpen()) << "a 5 s hold on the cog";
  ASSERT_TRUE(gateAsking()) << "let go, the hold was a press: the gate asks";
  for (engine::GameObject* key : found("gatekeypad").children()) {
    // A wrong key shuts the gate, and then there is no keypad left to hold.
    if (!gateAsking()) break;
    hand.hold(*key, 5);
  }
  EXPECT_FALSE(panelOpen()) << "5 s holds on the keys";

  // A child tapping away: the cog, then a few taps anywhere on the screen, a thousand times.
  // The play and looks buttons stay still, so that the taps beside the gate keep to the menu.
  found("playbtn").get<engine::Button>()->interactable = false;
  found("looksbtn").get<engine::Button>()->interactable = false;
  engine::Random random(11);
  const engine::Vec2 screen{static_cast<float>(run.rt().screen().width),
                            static_cast<float>(run.rt().screen().height)};
  int asked = 0;
  for (int sequence = 0; sequence < 1000; ++sequence) {
    // A gate still open would lie over the cog. Closing it first makes each sequence begin with a
    // new question, which the count of gates met depends on.
    if (gateAsking()) hand.tap(found("gateclose"));  // left asking by taps on the board
    hand.tap(*cog());
    asked += gateAsking() ? 1 : 0;
    const int taps = random.range(1, 9);
    for (int t = 0; t < taps; ++t) {
      // A fraction of the screen in ten-thousandths: 2500 falls a quarter of the way across. The
      // taps may strike keys, the board, the veil or the menu.
      const engine::Vec2 at{static_cast<float>(random.range(0, 10000)) / 10000 * screen.x,
                            static_cast<float>(random.range(0, 10000)) / 10000 * screen.y};
      run.rt().pushPointer({engine::PointerPhase::Down, at});
      run.rt().advanceFrames(random.range(1, 12));
      run.rt().pushPointer({engine::PointerPhase::Up, at});
      run.rt().advanceFrames(random.range(1, 12));
    }
    ASSERT_FALSE(panelOpen()) << "sequence " << sequence;
  }
  // Without this count the test could pass with a gate that never came up.
  EXPECT_EQ(asked, 1000) << "every sequence met the gate";
  EXPECT_TRUE(run.errors().empty()) << run.errors().front();
}

TEST_F(ParentsCorner, ThePanelsSwitchesAndVolumesAreStoredSaysHowManyLooksAreKeptAndCloses) {
  openCorner();
  EXPECT_EQ(found("lookssummary").get<engine::Text>()->text, "No looks are kept yet.");
  const auto shown = [&](const char* name) {
    return found(name).get<engine::UiImage>()->picture->name;
  };
  for (const char* name :
       {"advertsswitch", "soundswitch", "remindersswitch", "voiceslevel0", "effectslevel1",
        "musiclevel2", "lefthandswitch", "littlefingersswitch"}) {
    const engine::Rect area = found(name).get<engine::UiImage>()->canvasRect();
    EXPECT_GE(std::min(area.width(), area.height()), 120) << name;
  }
  for (const char* name : {"advertsswitch", "soundswitch", "remindersswitch"})
    EXPECT_EQ(shown(name), "switch-on") << name;

  hand.tap(found("advertsswitch"));
  // The setting is the reverse of the switch: adverts switched off are stored as adsOff on, and
  // switching back stores off.
  EXPECT_EQ(run.engine.settings.get("adsOff"), "on");
  EXPECT_EQ(shown("advertsswitch"), "switch-off");
  hand.tap(found("advertsswitch"));
  EXPECT_EQ(run.engine.settings.get("adsOff"), "off");

  hand.tap(found("soundswitch"));
  EXPECT_TRUE(run.rt().audioPaused()) << "at once";
  EXPECT_EQ(run.engine.settings.get("sound"), "off");
  EXPECT_EQ(shown("soundswitch"), "switch-off");
  hand.tap(found("soundswitch"));
  EXPECT_FALSE(run.rt().audioPaused());
  EXPECT_EQ(run.engine.settings.get("sound"), "on");

  // The volumes: three buttons each, the chosen one ringed, the group's volume at once.
  const auto chosen = [&](const std::string& group) {
    // One mark for each button, x where its ring, the button's first child, is active. So --x
    // means that the highest level alone is chosen, and two rings at once would show as two x.
    std::string levels;
    for (int k = 0; k < 3; ++k) {
      const engine::GameObject& b = found((group + "level" + std::to_string(k)).c_str());
      levels += b.child(0)->activeSelf() ? "x" : "-";
    }
    return levels;
  };
  for (const char* group : {"voices", "effects", "music"}) EXPECT_EQ(chosen(group), "--x") << group;
  const auto* music = run.rt().findObject("musicplayer")->get<engine::AudioSource>();
  EXPECT_TRUE(music->isPlaying()) << "the menus' loop";
  // Level 0 silences the music group alone, unlike the sound switch, which pauses the audio as a
  // whole.
  hand.tap(found("musiclevel0"));
  EXPECT_EQ(run.engine.settings.get("music"), "off");
  EXPECT_EQ(chosen("music"), "x--");
  EXPECT_FALSE(run.rt().audioPaused()) << "the other sounds play on";
  hand.waitSeconds(0.6);
  EXPECT_FALSE(music->isPlaying());
  hand.tap(found("musiclevel1"));
  hand.waitSeconds(0.1);
  EXPECT_TRUE(music->isPlaying());
  // The middle level is 0.4, for the music as for the voices below, where it is stored as low.
  EXPECT_FLOAT_EQ(run.rt().groupVolume(engine::AudioGroup::Music), 0.4f);
  hand.tap(found("voiceslevel1"));
  hand.tap(found("effectslevel0"));
  EXPECT_EQ(run.engine.settings.get("voices"), "low");
  EXPECT_FLOAT_EQ(run.rt().groupVolume(engine::AudioGroup::Voices), 0.4f);
  EXPECT_FLOAT_EQ(run.rt().groupVolume(engine::AudioGroup::Effects), 0.0f);
  EXPECT_EQ(chosen("effects"), "x--");

  // Checked first, because an empty list after the switch would prove nothing if no reminder had
  // been waiting.
  ASSERT_EQ(run.engine.services.notifications().pending().size(), 2u) << "this run's two";
  hand.tap(found("remindersswitch"));
  EXPECT_EQ(run.engine.settings.get("reminders"), "off");
  EXPECT_TRUE(run.engine.services.notifications().pending().empty()) << "cancelled at once";
  hand.tap(found("remindersswitch"));
  EXPECT_EQ(run.engine.services.notifications().pending().size(), 2u) << "scheduled again";

  // The tools' switches, off until a parent turns them on.
  for (const auto& [name, key] : {std::pair{"lefthandswitch", "leftHand"},
                                  std::pair{"littlefingersswitch", "littleFingers"}}) {
    EXPECT_EQ(shown(name), "switch-off") << name;
    hand.tap(found(name));
    // Unlike adsOff, these keys follow the switch: on is stored as on.
    EXPECT_EQ(run.engine.settings.get(key), "on");
    EXPECT_EQ(shown(name), "switch-on");
  }

  hand.tap(found("closebtn"));
  EXPECT_FALSE(panelOpen());
  EXPECT_NE(run.rt().findObject("playbtn"), nullptr) << "the main menu is as it was";
  EXPECT_TRUE(run.errors().empty()) << run.errors().front();
}

}  // namespace
