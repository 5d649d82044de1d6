/*
 * Tests the buttons shared by the scenes: going back to the selection scene, switching sound off
 * and on, and filling an overlay before a model's scene loads. buildButtonsScene wires one set of
 * buttons to its picture, overlay and click sound, and the fixture registers the same layout as
 * the selection scene, so a test can press a button, step the runtime and go on in the newly
 * loaded scene. Presses go through the runtime by class and method name. A recording audio output
 * keeps source starts and global pause changes in one list, which lets the tests check their
 * order.
 */
#include "flow/scene_buttons.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow/game_state.hpp"
#include "flow/loading_overlay.hpp"
#include "flow/scene_plan.hpp"
#include "game_classes.hpp"
#include "platform/audio_output.hpp"
#include "platform/audio_source.hpp"
#include "platform/runtime.hpp"
#include "platform/ui.hpp"
#include "support/engine_fixture.hpp"

namespace {

using makeover::SceneButtons;

// Hears the order in which sources start and the global pause changes.
struct OrderedAudio : engine::AudioOutput {
  // Starts and pause changes share one list because their relative order is what the tests
  // compare; single pauses and stops are left out of it.
  std::vector<std::string> heard;
  void play(const engine::AudioSource& s) override { heard.push_back("play " + s.sound->name); }
  void pause(const engine::AudioSource&) override {}
  void stop(const engine::AudioSource&) override {}
  void setGlobalPause(bool paused) override { heard.push_back(paused ? "pause on" : "pause off"); }
  void setVolume(const engine::AudioSource&, float) override {}
};

engine::ImageRef buttonPicture(const std::string& name) {
  return std::make_shared<engine::Image>(engine::Image{name, name + ".png", 64, 64, 100});
}

// Tests compare these references directly, so the scene and the expectations must use the same two
// images.
const engine::ImageRef kOn = buttonPicture("sound on");
const engine::ImageRef kOff = buttonPicture("sound off");

// A scene with the shared buttons, its sound button showing `initial`, its hidden overlay, and
// the click sound object (unless left out).
engine::GameObject* buildButtonsScene(engine::Runtime& r, const engine::ImageRef& initial,
                                      bool withClickObject = true) {
  engine::GameObject& holder = r.createObject("uibtns");
  auto& buttons = holder.add<SceneButtons>();
  engine::GameObject& soundButton = r.createObject("sound button");
  soundButton.add<engine::UiImage>().picture = initial;
  engine::GameObject& overlay = r.createObject("loading");
  // Hidden with an empty fill, so a test can see both the showing and the filling happen.
  overlay.setActive(false);
  engine::GameObject& fill = r.createObject("fill", &overlay);
  fill.add<engine::UiImage>().fill = 0;
  if (withClickObject) {
    r.createObject("btnsounds").add<engine::AudioSource>().sound =
        std::make_shared<engine::Sound>(engine::Sound{"click", "click.wav", 0.2});
  }
  buttons.soundButton = &soundButton;
  buttons.soundOnPicture = kOn;
  buttons.soundOffPicture = kOff;
  buttons.overlay = &overlay;
  buttons.overlayFill = &fill;
  return &holder;
}

class SceneButtonsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    makeover::registerGameClasses(engine.registry);
    engine.start().setAudioOutput(&audio);
    // Drops whatever was reported while the output was being attached, so each test's list starts
    // empty.
    audio.heard.clear();
    // This scene is built with the "on" picture every time. If its button shows "off" after a
    // load, the button's own code changed it.
    rt().registerScene(makeover::scenes::kSelection,
                       [](engine::Runtime& r) { buildButtonsScene(r, kOn); });
  }
  engine::Runtime& rt() { return *engine.runtime; }
  SceneButtons& buttons() { return *rt().findBehaviour<SceneButtons>(); }
  engine::ImageRef shown() {
    return rt().findObject("sound button")->get<engine::UiImage>()->picture;
  }
  // Looks the buttons up afresh on each press, so it works on the new scene's buttons after a
  // load.
  void press(const char* method) { rt().callMethod(buttons().gameObject(), "Uibtns", method, {}); }

  // Declared before the engine, which holds a pointer to it: members are destroyed in reverse
  // order, so the output outlives the runtime.
  OrderedAudio audio;
  testing_support::Engine engine;
};

TEST_F(SceneButtonsTest, BackLoadsTheSelectionSceneAtOnceAndKeepsTheChosenModel) {
  makeover::GameState::instance().chosenModel = 7;
  engine.load([](engine::Runtime& r) { buildButtonsScene(r, kOn); },
              makeover::scenes::modelScene(7));
  rt().step();
  press("returnToselection");
  EXPECT_EQ(audio.heard, std::vector<std::string>{"play click"});
  // The press asks for the load, and the next frame is given to carry it out.
  rt().step();
  EXPECT_EQ(rt().sceneIndex(), makeover::scenes::kSelection);
  EXPECT_EQ(makeover::GameState::instance().chosenModel, 7);
  EXPECT_EQ(&makeover::GameState::instance(), &makeover::GameState::instance());
}

TEST_F(SceneButtonsTest, AMissingClickObjectIsLoggedAndTheButtonsStillWork) {
  engine.load([](engine::Runtime& r) { buildButtonsScene(r, kOn, false); }, 3);
  rt().step();
  press("soundfun");
  EXPECT_TRUE(rt().audioPaused());
  press("returnToselection");
  rt().step();
  EXPECT_EQ(rt().sceneIndex(), makeover::scenes::kSelection);
  const std::vector<std::string> lines = engine.log.takeLines();
  // Two presses, two lines: each press looks for the click object and logs when it is missing.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "error: Uibtns: no active object named \"btnsounds\" with an audio source");
}

TEST_F(SceneButtonsTest, SoundOffStartsTheClickFirstAndTheNewSceneShowsThatSoundIsOff) {
  engine.load([](engine::Runtime& r) { buildButtonsScene(r, kOn); }, 2);
  rt().step();
  press("soundfun");
  // The click has to start before the pause goes on; the reverse order would record "pause on"
  // first.
  EXPECT_EQ(audio.heard, (std::vector<std::string>{"play click", "pause on"}));
  // A source held by the global pause still counts as playing.
  EXPECT_TRUE(rt().findObject("btnsounds")->get<engine::AudioSource>()->isPlaying());
  EXPECT_EQ(shown(), kOff);

  press("returnToselection");
  rt().step();
  ASSERT_EQ(rt().sceneIndex(), makeover::scenes::kSelection);
  EXPECT_TRUE(rt().audioPaused()) << "the pause survives the load";
  EXPECT_EQ(shown(), kOff) << "the new scene's button shows that sound is off";

  audio.heard.clear();
  // In this direction too the click is started first, while the pause is still on, and then the
  // pause is lifted.
  press("soundfun");
  EXPECT_FALSE(rt().audioPaused());
  EXPECT_EQ(shown(), kOn);
  EXPECT_EQ(audio.heard, (std::vector<std::string>{"play click", "pause off"}));
}

TEST_F(SceneButtonsTest, OverlayShowsAndFillsThenTheModelSceneLoads) {
  const int target = makeover::scenes::modelScene(9);
  rt().registerScene(target, [](engine::Runtime& r) { r.createObject("model nine"); });
  engine.load([](engine::Runtime& r) { buildButtonsScene(r, kOn); }, 2);
  rt().step();
  SceneButtons& b = buttons();
  makeover::fillOverlayThenLoad(b, *b.overlay, *b.overlayFill, 1.5, target);
  EXPECT_TRUE(rt().findObject("loading"));
  // At 60 frames a second, 1.5 seconds take 90 frames. After 89 the old scene must still be there
  // with the bar not quite full, and the 90th frame loads the target.
  rt().advanceFrames(89);
  EXPECT_EQ(rt().sceneIndex(), 2);
  EXPECT_LT(b.overlayFill->get<engine::UiImage>()->fill, 1.0f);
  // The load removes the scene that `b` belongs to, so `b` must not be used after this step.
  rt().step();
  EXPECT_EQ(rt().sceneIndex(), 12);
}

TEST_F(SceneButtonsTest, FillingAnObjectWithoutAnImageIsAClearError) {
  engine.load([](engine::Runtime& r) { buildButtonsScene(r, kOn); }, 2);
  SceneButtons& b = buttons();
  try {
    // The buttons' own object carries no image, which makes it a target that cannot be filled; the
    // message starts with that object's name.
    makeover::fillToFull(b, b.gameObject(), 1.5, [] {});
    FAIL() << "no error";
  } catch (const engine::MissingReference& e) {
    EXPECT_STREQ(e.what(), "uibtns has no interface image to fill");
  }
}

}  // namespace
