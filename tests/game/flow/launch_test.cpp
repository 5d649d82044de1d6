/*
 * Steps the launch scene through time: the bar fills for three seconds, the loading panel gives
 * way to the main menu, and the play button leads on to scene 1. LaunchScene builds the objects in
 * the runtime and keeps pointers to them, which the tests read between steps. The fixture
 * registers the game's classes and scene 1 before it loads the launch scene, so that a click has
 * somewhere to go.
 */
#include "flow/launch_screen.hpp"

#include <gtest/gtest.h>

#include "game_classes.hpp"
#include "platform/audio_source.hpp"
#include "platform/runtime.hpp"
#include "platform/ui.hpp"
#include "support/engine_fixture.hpp"

namespace {

// The launch scene: the bar, the loading panel shown, the main menu hidden with its play
// button bound to the controller.
struct LaunchScene {
  // These pointers do not own the objects. They hold while the launch scene is loaded and must not
  // be used once scene 1 has replaced it.
  engine::GameObject* bar = nullptr;
  engine::GameObject* loadingPanel = nullptr;
  engine::GameObject* menu = nullptr;
  engine::Button* playButton = nullptr;
  engine::AudioSource* click = nullptr;

  void build(engine::Runtime& r) {
    engine::GameObject& controller = r.createObject("launch");
    auto& launch = controller.add<makeover::LaunchScreen>();
    loadingPanel = &r.createObject("loading panel");
    bar = &r.createObject("bar", loadingPanel);
    bar->add<engine::UiImage>().fill = 0;
    menu = &r.createObject("main menu");
    // Starts hidden, so that a visible menu later can be put down to the controller.
    menu->setActive(false);
    engine::GameObject& play = r.createObject("play", menu);
    playButton = &play.add<engine::Button>();
    playButton->addListener(
        engine::ClickListener{engine::ObjectRef(&controller), "loadingscene", "playbtn", {}});
    click = &play.add<engine::AudioSource>();
    // The sound lasts 0.3 seconds, so it is still playing when the test looks right after the
    // click.
    click->sound = std::make_shared<engine::Sound>(engine::Sound{"click", "click.wav", 0.3});
    launch.loadingBar = bar;
    launch.loadingPanel = loadingPanel;
    launch.mainMenu = menu;
    launch.playClick = click;
  }
};

class LaunchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    makeover::registerGameClasses(engine.registry);
    // Scene 1 holds a single object named "selection", by which a test can tell that it was
    // loaded.
    engine.start().registerScene(1, [](engine::Runtime& r) { r.createObject("selection"); });
    engine.load([this](engine::Runtime& r) { scene.build(r); });
  }
  engine::Runtime& rt() { return *engine.runtime; }

  testing_support::Engine engine;
  LaunchScene scene;
};

TEST_F(LaunchTest, BarFillsOverThreeSecondsThenTheMainMenuShows) {
  // Half of the three seconds. The fill is checked to lie between the ends and not at an exact
  // value.
  rt().advanceSeconds(1.5);
  const float halfway = scene.bar->get<engine::UiImage>()->fill;
  EXPECT_GT(halfway, 0.0f);
  EXPECT_LT(halfway, 1.0f);

  rt().advanceSeconds(1.5);  // the fill started in the first frame: one frame to go
  EXPECT_FALSE(scene.menu->activeSelf());
  EXPECT_TRUE(scene.loadingPanel->activeSelf());
  rt().step();
  EXPECT_FLOAT_EQ(scene.bar->get<engine::UiImage>()->fill, 1.0f);
  EXPECT_TRUE(scene.menu->activeSelf());
  EXPECT_FALSE(scene.loadingPanel->activeSelf());
}

TEST_F(LaunchTest, PlayStartsTheClickAndLoadsTheSelectionScene) {
  // Runs a little past the three seconds, so the menu with the play button is showing before the
  // click.
  rt().advanceSeconds(3.1);
  scene.playButton->click();
  EXPECT_TRUE(scene.click->isPlaying());
  // The click merely asks for the load: the scene index is still 0 here and becomes 1 in the next
  // step.
  EXPECT_EQ(rt().sceneIndex(), 0);
  rt().step();
  EXPECT_EQ(rt().sceneIndex(), 1);
  EXPECT_NE(rt().findObject("selection"), nullptr);
}

}  // namespace
