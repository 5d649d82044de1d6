// The shell and service classes as scene files name them: every field a scene sets and every
// method its buttons call, in a launch scene written the way the content is.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "flow/fit_to_screen.hpp"
#include "game_classes.hpp"
#include "platform/runtime.hpp"
#include "platform/ui.hpp"
#include "services/advert_facade.hpp"
#include "services/in_app_update_check.hpp"
#include "services/reminder_scheduler.hpp"
#include "services/rewarded_unlock_button.hpp"
#include "support/engine_fixture.hpp"
#include "support/temporary_folder.hpp"

namespace {

// Numbers in the fields and targets are object ids from this same text: "bartofill": 3 is the bar,
// and the play button's target 1 is the launch object. Picture fields name an entry under "images"
// instead. Class, field and method names are matched as text, so odd spellings such as "sounfbtn"
// and "strechSprite" must stay exactly as they are. The main menu starts inactive, and its buttons
// come into play when the launch object shows it.
constexpr const char* kLaunchScene = R"({
  "assets": {
    "images": {
      "on": { "file": "ui/on.png", "width": 64, "height": 64 },
      "off": { "file": "ui/off.png", "width": 64, "height": 64 },
      "bg": { "file": "ui/bg.png", "width": 1080, "height": 1920 }
    },
    "sounds": { "click": { "file": "sfx/click.ogg", "length": 0.2 } }
  },
  "objects": [
    { "id": 1, "name": "launch", "behaviours": [
      { "class": "loadingscene",
        "fields": { "bartofill": 3, "mainmenu": 4, "loadingscreen": 2, "play": 6 } } ] },
    { "id": 2, "name": "loading panel", "children": [
      { "id": 3, "name": "bar", "image": { "fill": 0, "fillMethod": "Horizontal" } } ] },
    { "id": 4, "name": "main menu", "active": false, "canvas": {}, "children": [
      { "id": 5, "name": "play", "image": {},
        "button": { "onClick": [ { "target": 1, "component": "loadingscene",
                                   "method": "playbtn" } ] } },
      { "id": 7, "name": "sound", "image": { "picture": "on" },
        "button": { "onClick": [ { "target": 8, "component": "Uibtns", "method": "soundfun" } ] } }
    ] },
    { "id": 6, "name": "play click", "audio": { "sound": "click" } },
    { "id": 8, "name": "buttons", "behaviours": [
      { "class": "Uibtns", "fields": { "sounfbtn": 7, "onsound": "on", "offsound": "off",
                                       "loading": 2, "loadingFill": 3 } } ] },
    { "id": 9, "name": "btnsounds", "audio": { "sound": "click" } },
    { "id": 10, "name": "background", "sprite": { "image": "bg" },
      "behaviours": [ { "class": "strechSprite", "fields": { "KeepAspectRatio": true } } ] },
    { "id": 11, "name": "services", "behaviours": [
      { "class": "dntdestory" },
      { "class": "ADScript", "fields": { "isShowBanner": true, "isOnTop": true } },
      { "class": "MyPushNotify", "fields": { "Tital": "t", "Discription": "d",
          "AllTitals": ["Come back"], "AllDiscriptions": ["She waits"],
          "MinutsAfterNotify": 5, "mycolor": [1, 0.5, 0] } },
      { "class": "inAppUpdateM" } ] },
    { "id": 12, "name": "sample", "behaviours": [ { "class": "doTsample" } ] },
    { "id": 13, "name": "unlock", "button": {},
      "behaviours": [ { "class": "rewardedvideoAdd", "fields": { "UniqueId": "dress3" } } ] }
  ]
})";

class SceneFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both services keep state for the whole run of the program. Clearing it before and after each
    // test keeps an earlier test from changing the counts here, and this one from changing a later
    // test's.
    makeover::ReminderScheduler::resetRunForTesting();
    makeover::InAppUpdateCheck::resetRunForTesting();
    makeover::registerGameClasses(engine.registry);
    // The file name is the scene's index, so loading scene 0 reads 0.json and the play button's
    // load reads 1.json. Each stream is a temporary that closes at the end of its statement, which
    // leaves the file complete before it is read.
    std::ofstream(directory / "0.json") << kLaunchScene;
    std::ofstream(directory / "1.json") << R"({ "objects": [ { "id": 1, "name": "selection" } ] })";
  }
  void TearDown() override {
    makeover::ReminderScheduler::resetRunForTesting();
    makeover::InAppUpdateCheck::resetRunForTesting();
  }

  // The order of these members matters: `directory` refers to the path inside `temporary_`, so the
  // folder must come first, and the engine comes last so that it is destroyed while the folder
  // object still exists.
  testing_support::TemporaryFolder temporary_{"makeover-launch-scene"};
  const std::filesystem::path& directory = temporary_.path();
  testing_support::Engine engine;
};

TEST_F(SceneFileTest, ALaunchSceneFileSetsEveryFieldAndBindsTheButtons) {
  engine::Runtime& rt = engine.start();
  // The runtime finds scene files by index in this folder, so it must be set before the load.
  rt.setSceneDirectory(directory);
  std::string error;
  ASSERT_TRUE(rt.loadSceneNow(0, &error)) << error;

  engine::GameObject& services = *rt.findObject("services");
  const auto* facade = services.get<makeover::AdvertFacade>();
  ASSERT_NE(facade, nullptr);
  EXPECT_TRUE(facade->showsBanner && facade->bannerOnTop);
  const auto* reminders = services.get<makeover::ReminderScheduler>();
  ASSERT_NE(reminders, nullptr);
  EXPECT_EQ(reminders->minutesUntilFirst, 5);
  // The entry of "AllTitals" has taken the place of the "t" given in "Tital", and it has done so
  // by the end of the load, before any frame has run. With one entry in the list the expected text
  // is certain.
  EXPECT_EQ(reminders->title, "Come back");
  // The scene gives three numbers for the colour; the fourth, alpha, comes out as 1.
  EXPECT_EQ(reminders->iconTint, (engine::Color{1, 0.5f, 0, 1}));
  EXPECT_EQ(rt.findObject("unlock")->get<makeover::RewardedUnlockButton>()->unlockKey, "dress3");
  EXPECT_TRUE(rt.findObject("background")->get<makeover::FitToScreen>()->keepAspectRatio);

  // Long enough for the bar to fill and the launch object to show the main menu. The play button
  // sits under that menu, so finding it is the sign that the menu is now active.
  rt.advanceSeconds(3.1);
  engine::GameObject* play = rt.findObject("play");
  ASSERT_NE(play, nullptr) << "the main menu shows after the bar";
  // Goes through the binding in the file, to `soundfun` on object 8, whose fields in turn lead
  // back to this button's picture.
  rt.findObject("sound")->get<engine::Button>()->click();
  EXPECT_TRUE(rt.audioPaused());
  EXPECT_EQ(rt.findObject("sound")->get<engine::UiImage>()->picture->name, "off");
  EXPECT_EQ(engine.services.ads().banners(),
            std::vector<engine::BannerEdge>{engine::BannerEdge::Top});
  // By now the services have acted on their fields: one banner at the top edge, two reminders
  // waiting and a single request for update information.
  EXPECT_EQ(engine.services.notifications().pending().size(), 2u);
  EXPECT_EQ(engine.services.update().infoRequests(), 1);

  play->get<engine::Button>()->click();
  // The click only asks for the next scene; this frame brings it in.
  rt.step();
  EXPECT_EQ(rt.sceneIndex(), 1);
  // The services object carries "dntdestory" and outlives the load, while the launch object has no
  // such behaviour and goes with its scene.
  EXPECT_NE(rt.findObject("services"), nullptr) << "kept across the load";
  EXPECT_EQ(rt.findObject("launch"), nullptr);
}

}  // namespace
