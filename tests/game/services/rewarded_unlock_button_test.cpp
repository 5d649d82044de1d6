/*
 * Runs the rewarded unlock button inside a real engine runtime with scripted advertising, and
 * checks when it hides, what it stores and what a click does. Scenes are built in code and then
 * stepped once, since the button reads its stored key and takes over the click on that first
 * frame. From there a click requests an advert, the scripted outcome decides whether a reward
 * follows, and the next step delivers it. The settings store belongs to the engine, so an unlock
 * made in one scene is still there in the next.
 */
#include "services/rewarded_unlock_button.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game_classes.hpp"
#include "platform/runtime.hpp"
#include "platform/ui.hpp"
#include "support/engine_fixture.hpp"

namespace {

using makeover::RewardedUnlockButton;

// Counts the clicks that reach the listener bound in the scene.
struct SceneListener : engine::Behaviour {
  int clicks = 0;
  void clicked() { ++clicks; }
};

class RewardedUnlockButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    makeover::registerGameClasses(engine.registry);
    engine.registry.add<SceneListener>("SceneListener").method("clicked", &SceneListener::clicked);
  }
  engine::Runtime& rt() { return *engine.runtime; }
  engine::ScriptedAdvertising& ads() { return engine.services.ads(); }

  // Loads a scene of unlock buttons, one per key, each with a listener bound in the scene.
  void loadButtons(const std::vector<std::string>& keys, int index = 0) {
    engine.load(
        [keys](engine::Runtime& r) {
          engine::GameObject& listener = r.createObject("listener");
          listener.add<SceneListener>();
          for (const std::string& key : keys) {
            engine::GameObject& button = r.createObject("unlock " + key);
            button.add<engine::Button>().addListener(engine::ClickListener{
                engine::ObjectRef(&listener), "SceneListener", "clicked", {}});
            button.add<RewardedUnlockButton>().unlockKey = key;
          }
        },
        index);
    // One frame has to run before a test looks at the buttons, because they replace their
    // listeners only when the scene starts.
    rt().step();
  }
  engine::GameObject& button(const std::string& key) {
    // Passing true brings in inactive objects too, so a button can still be found here after its
    // unlock has hidden it.
    for (engine::GameObject* o : rt().objects(true)) {
      if (o->name() == "unlock " + key) return *o;
    }
    throw std::runtime_error("no button " + key);
  }

  testing_support::Engine engine;
};

TEST_F(RewardedUnlockButtonTest, OnlyTheStoredValueOkCountsAsUnlocked) {
  struct Case {
    std::optional<std::string> stored;
    bool locked;
  };
  // Only the exact lower-case "ok" unlocks. "OK" and "ok " with a trailing space stay locked, just
  // as a missing or empty value does.
  for (const Case& c : {Case{std::nullopt, true}, Case{"", true}, Case{"OK", true},
                        Case{"ok ", true}, Case{"yes", true}, Case{"ok", false}}) {
    // A new engine for each case keeps the stored value and the log lines of one case out of the
    // next.
    testing_support::Engine fresh;
    makeover::registerGameClasses(fresh.registry);
    // The value must be stored before the load, as the button reads it when its scene starts.
    if (c.stored) fresh.settings.set("hair5", *c.stored);
    fresh.load([](engine::Runtime& r) {
      engine::GameObject& b = r.createObject("unlock");
      b.add<engine::Button>();
      b.add<RewardedUnlockButton>().unlockKey = "hair5";
    });
    fresh.runtime->step();
    SCOPED_TRACE(c.stored.value_or("(none)"));
    engine::GameObject& b = *fresh.runtime->objects(true).front();
    EXPECT_EQ(b.activeSelf(), c.locked);
    EXPECT_EQ(fresh.log.lines(),
              c.locked ? std::vector<std::string>{"addlistner"} : std::vector<std::string>{});
  }
}

TEST_F(RewardedUnlockButtonTest, TheSceneListenerIsReplacedByTheRewardedAdvert) {
  loadButtons({"dress2"});
  engine::Button& b = *button("dress2").get<engine::Button>();
  // The count is one both with the scene's listener and after its replacement, so the click below
  // is what tells the two apart.
  EXPECT_EQ(b.listenerCount(), 1u);
  b.click();
  EXPECT_EQ(rt().findObject("listener")->get<SceneListener>()->clicks, 0);
  EXPECT_EQ(ads().rewardedRequests(), 1);
}

TEST_F(RewardedUnlockButtonTest,
       AnAdvertWatchedToTheEndUnlocksForGoodAndOneClosedEarlyGrantsNothing) {
  loadButtons({"dress2"});
  engine::Button& b = *button("dress2").get<engine::Button>();

  ads().rewardedOutcome = false;
  b.click();
  rt().step();
  EXPECT_EQ(engine.settings.get("dress2"), std::nullopt);
  EXPECT_TRUE(button("dress2").activeSelf());

  ads().rewardedOutcome = true;
  b.click();
  EXPECT_TRUE(button("dress2").activeSelf()) << "the reward arrives with the next frame";
  rt().step();
  EXPECT_EQ(engine.settings.get("dress2"), "ok");
  EXPECT_FALSE(button("dress2").activeSelf());
}

TEST_F(RewardedUnlockButtonTest,
       KeysUnlockIndependentlyAndASharedKeyRemovesBothAtTheNextSceneStart) {
  loadButtons({"a", "b"});
  button("a").get<engine::Button>()->click();
  rt().step();
  EXPECT_FALSE(button("a").activeSelf());
  EXPECT_TRUE(button("b").activeSelf());

  // The unlock of "a" was stored above, so both new buttons find it at their start and neither
  // needs a click.
  engine.load(
      [](engine::Runtime& r) {
        for (const char* name : {"first", "second"}) {
          engine::GameObject& b = r.createObject(name);
          b.add<engine::Button>();
          b.add<RewardedUnlockButton>().unlockKey = "a";
        }
      },
      1);
  rt().step();
  EXPECT_EQ(rt().findObject("first"), nullptr);
  EXPECT_EQ(rt().findObject("second"), nullptr);
}

TEST_F(RewardedUnlockButtonTest, AButtonGoneBeforeTheAdvertEndsIsLeftAlone) {
  loadButtons({"gone"});
  button("gone").get<engine::Button>()->click();
  // The reward would arrive in the step below, so the button has to be destroyed between the click
  // and that step.
  rt().destroyImmediate(button("gone"));
  rt().step();
  EXPECT_EQ(engine.settings.get("gone"), std::nullopt);
}

}  // namespace
