// The scripted services as the driver reports and scripts them, app-state notices, the wall
// clock, and the game state.

#include <gtest/gtest.h>

#include "driver/driver_session.hpp"

namespace driver_tests {
namespace {

TEST(DriverServices, ReportsEveryRequestTheGameMadeWithTheScriptedDefaults) {
  DriverSession s;
  s.ok(R"({"cmd": "load", "scene": 1})");
  s.ok(R"({"cmd": "advance", "frames": 2})");  // set-up, then the rewarded advert's answer
  // In these nested braces a name and value in one more pair form an object, and a further pair
  // makes a list. So banners, vibrations and scheduled are each a list of one object, one for each
  // call the probe made.
  const Json expected = {
      {"ok", true},
      {"ads",
       {{"initCalls", 1},
        {"consentShown", 0},
        {"banners", {{{"top", true}}}},
        {"bannerHidden", 0},
        {"interstitials", 1},
        {"rewardedRequests", 1},
        {"appOpenShown", 0}}},
      {"haptics",
       {{"taps", 1},
        {"vibrations", {{{"intensity", 0.5}, {"sharpness", 0.25}, {"seconds", 0.2}}}}}},
      {"notifications",
       {{"cancelAll", 1},
        {"scheduled", {{{"title", "Come back"}, {"text", "She waits"}, {"delaySeconds", 3600}}}}}},
      {"update", {{"infoRequests", 1}, {"updatesStarted", 0}}}};
  EXPECT_EQ(s.ok(R"({"cmd": "services"})"), expected);
  EXPECT_EQ(s.ok(R"({"cmd": "log"})")["lines"], Json::array({"rewarded: earned"}));
}

TEST(DriverServices, ScriptChangesWhatTheServicesAnswerAndAppSendsTheNotice) {
  DriverSession s;
  // Has to come before the frames that run the probe, because the advert's answer is decided by
  // what is scripted when the game asks.
  s.ok(R"({"cmd": "script", "ads": {"rewarded": false}, "now": "2024-03-01T10:00:00"})");
  s.ok(R"({"cmd": "load", "scene": 1})");
  s.ok(R"({"cmd": "advance", "frames": 2})");
  s.ok(R"({"cmd": "app", "state": "background"})");
  s.ok(R"({"cmd": "app", "state": "foreground"})");
  s.ok(R"({"cmd": "advance", "frames": 1})");  // the notices arrive at the frame pump
  // The scripted time is taken as UTC: midnight of that day is 1709251200, and ten hours add
  // 36000, giving 1709287200. The few frames run so far amount to less than a second, so both
  // notices show the same number.
  EXPECT_EQ(s.ok(R"({"cmd": "log"})")["lines"],
            Json::array(
                {"rewarded: not earned", "Background at 1709287200", "Foreground at 1709287200"}));

  // One request may script several services at once. The values set by the first script need not
  // be repeated.
  s.ok(R"({"cmd": "script", "ads": {"initialized": false, "appOpenReady": true},
           "update": {"available": true, "immediateAllowed": false, "infoFails": true}})");
  // Read from the services directly, because the "services" answer lists calls made and not these
  // settings.
  engine::ScriptedServices& services = s.game->services();
  EXPECT_FALSE(services.ads().initialized);
  EXPECT_TRUE(services.ads().appOpenReady);
  EXPECT_TRUE(services.update().available);
  EXPECT_FALSE(services.update().immediateAllowed);
  EXPECT_TRUE(services.update().infoFails);
}

TEST(DriverServices, StateShowsTheSceneClockStoredSettingsAndSelectedModel) {
  // The second hook supplies the selected model. It returns an optional, so that a game with no
  // model selected can be told apart from model 0.
  DriverSession s(makeover::driver::DriverHooks{{}, [] { return std::optional<int>(4); }});
  s.ok(R"({"cmd": "load", "scene": 1})");
  s.ok(R"({"cmd": "advance", "frames": 3})");
  // The switches are listed with their values although the stored settings hold nothing but the
  // probe's entry, so a switch that was never stored is reported with its default.
  const Json expected = {{"ok", true},
                         {"scene", 1},
                         {"time", 3 * engine::Runtime::kFrameSeconds},
                         {"frame", 3},
                         {"selectedModel", 4},
                         {"audioPaused", false},
                         {"switches",
                          {{"adsOff", "off"},
                           {"effects", "high"},
                           {"leftHand", "off"},
                           {"littleFingers", "off"},
                           {"music", "high"},
                           {"reminders", "on"},
                           {"sound", "on"},
                           {"voices", "high"}}},
                         {"settings", {{"probe", "ran"}}}};
  EXPECT_EQ(s.ok(R"({"cmd": "state"})"), expected);
  // Without the hook the selected model is reported as null, and the key is looked up in a session
  // that has loaded no scene.
  EXPECT_EQ(DriverSession().ok(R"({"cmd": "state"})")["selectedModel"], nullptr);
}

TEST(DriverServices, ScreenshotsGoThroughTheInjectedRendererAndReportItsFailure) {
  // The hook below writes to this list by reference, so it is declared before the session that
  // holds the hook and outlives it.
  std::vector<std::string> written;
  makeover::driver::DriverHooks hooks;
  // The hook reports failure by returning false and filling error. One file name is chosen to
  // fail, so both outcomes run through the same session.
  hooks.screenshot = [&](engine::Runtime&, const std::string& file, std::string& error) {
    if (file == "full.png") {
      error = "disk full";
      return false;
    }
    written.push_back(file);
    return true;
  };
  DriverSession s(hooks);
  s.ok(R"({"cmd": "screenshot", "file": "shots/a.png"})");
  EXPECT_EQ(written, std::vector<std::string>{"shots/a.png"});
  // The driver puts the command and the file name in front of the hook's own text, "disk full".
  EXPECT_EQ(s.send(R"({"cmd": "screenshot", "file": "full.png"})")["error"],
            "screenshot: could not write full.png: disk full");
}

}  // namespace
}  // namespace driver_tests
