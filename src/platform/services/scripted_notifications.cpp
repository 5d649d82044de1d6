/*
 * cancelAll() empties only the pending list; the scheduled list keeps cancelled notifications too.
 */
#include "platform/services/scripted_notifications.hpp"

namespace engine {

void ScriptedNotifications::cancelAll() {
  ++cancelAllCalls_;
  pending_.clear();
}

void ScriptedNotifications::schedule(const Notification& notification) {
  scheduled_.push_back(notification);
  pending_.push_back(notification);
}

}  // namespace engine
