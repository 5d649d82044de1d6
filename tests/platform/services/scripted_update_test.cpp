/*
 * Checks the scripted app update service. Questions and started updates are answered at the next
 * pump(), as the public fields and the given update info dictate, and both are recorded for tests
 * to inspect.
 */
#include "platform/services/scripted_update.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace {

using engine::UpdateInfo;

TEST(ScriptedUpdateTest, InfoArrivesAtTheNextPumpAsScripted) {
  struct Case {
    bool available, infoFails;
    bool ok;
    UpdateInfo info;
  };
  // A scripted failure wins over availability and gives empty info, whereas a version code is
  // reported even when no update is available.
  for (const Case& c :
       {Case{false, false, true, {false, 7, true}}, Case{true, false, true, {true, 7, true}},
        Case{true, true, false, {}}, Case{false, true, false, {}}}) {
    SCOPED_TRACE(testing::Message() << "available " << c.available << ", fails " << c.infoFails);
    engine::ScriptedUpdate update;
    update.available = c.available;
    update.infoFails = c.infoFails;
    update.versionCode = 7;
    // Empty until the callback runs, which tells no answer yet from a failed one.
    std::optional<std::pair<bool, UpdateInfo>> answer;
    update.requestInfo([&](bool ok, UpdateInfo info) { answer.emplace(ok, info); });
    EXPECT_FALSE(answer);
    update.pump();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->first, c.ok);
    EXPECT_EQ(answer->second, c.info);
    EXPECT_EQ(update.infoRequests(), 1);
  }
}

TEST(ScriptedUpdateTest, StartedUpdatesAreRecordedAndSucceedOnlyWhenAvailable) {
  engine::ScriptedUpdate update;
  std::vector<bool> outcomes;
  update.startImmediateUpdate({true, 3}, false, [&](bool ok) { outcomes.push_back(ok); });
  // The outcome follows the info passed in, as the script's own field is left untouched here. The
  // failing start is recorded all the same, with its flag.
  update.startImmediateUpdate({false, 0}, true, [&](bool ok) { outcomes.push_back(ok); });
  EXPECT_TRUE(outcomes.empty());
  update.pump();
  EXPECT_EQ(outcomes, (std::vector<bool>{true, false}));

  ASSERT_EQ(update.updatesStarted().size(), 2u);
  EXPECT_EQ(update.updatesStarted()[0].info, (UpdateInfo{true, 3}));
  EXPECT_FALSE(update.updatesStarted()[0].allowAssetPackDeletion);
  EXPECT_TRUE(update.updatesStarted()[1].allowAssetPackDeletion);
}

TEST(ScriptedUpdateTest, UpdateStartedFromAnInfoCallbackCompletesAtTheFollowingPump) {
  engine::ScriptedUpdate update;
  update.available = true;
  std::optional<bool> started;
  update.requestInfo([&](bool, UpdateInfo info) {
    update.startImmediateUpdate(info, false, [&](bool ok) { started = ok; });
  });
  update.pump();
  // The start is recorded during the pump that ran the info callback, but its result waits for the
  // next.
  EXPECT_EQ(update.updatesStarted().size(), 1u);
  EXPECT_FALSE(started);
  update.pump();
  EXPECT_EQ(started, true);
}

}  // namespace
