#pragma once
// A notifications package that only records: every notification scheduled, in order, and those
// still pending since the last cancelAll().

#include <vector>

#include "platform/services/notifications.hpp"

namespace engine {

class ScriptedNotifications final : public Notifications {
 public:
  void cancelAll() override;
  void schedule(const Notification& notification) override;

  int cancelAllCalls() const { return cancelAllCalls_; }
  const std::vector<Notification>& scheduled() const { return scheduled_; }
  const std::vector<Notification>& pending() const { return pending_; }

 private:
  int cancelAllCalls_ = 0;
  std::vector<Notification> scheduled_;
  std::vector<Notification> pending_;
};

}  // namespace engine
