/*
 * Checks that the scripted notifications keep two lists: those still waiting, which cancelAll()
 * empties, and a full record that it leaves alone.
 */
#include "platform/services/scripted_notifications.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(ScriptedNotificationsTest, CancelAllClearsPendingButNotTheRecordOfScheduled) {
  engine::ScriptedNotifications notifications;
  const engine::Notification first{"Come back", "Your model waits", 60, {1, 0, 0, 1}, "bell"};
  const engine::Notification second{"Again", "A new look", 86400, {0, 0, 1, 1}, "bell"};
  const engine::Notification third{"Later", "Try a dress", 120, {0, 1, 0, 1}, "bell"};
  notifications.schedule(first);
  notifications.schedule(second);
  notifications.cancelAll();
  notifications.schedule(third);

  using List = std::vector<engine::Notification>;
  // Scheduled after the cancel, the third is the only one waiting, while the record keeps all
  // three in order.
  EXPECT_EQ(notifications.pending(), (List{third}));
  EXPECT_EQ(notifications.scheduled(), (List{first, second, third}));
  EXPECT_EQ(notifications.cancelAllCalls(), 1);
}

}  // namespace
