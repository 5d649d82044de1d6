#pragma once
// Reminder notifications: once per app run, replaces every pending local notification of the
// app with two reminders, one a few minutes ahead and one about a day ahead, each with a title
// and a text drawn from lists set in the scene. While the parents' switch "reminders" is off it
// only cancels the pending ones.

#include <string>
#include <vector>

#include "platform/behaviour.hpp"
#include "platform/math.hpp"

namespace engine {
class ClassRegistry;
}

namespace makeover {

class ReminderScheduler : public engine::Behaviour {
 public:
  std::string title = "G_Name";
  std::string text = "G_Discription";
  std::vector<std::string> titles;
  std::vector<std::string> texts;
  int minutesUntilFirst = 1;
  engine::Color iconTint;

  void onCreate() override;
  void onSetup() override;

  // Puts the once-per-run flag back to its launch value, for tests that play several runs in
  // one process.
  static void resetRunForTesting() { dueThisRun = true; }

  // Cancels the pending reminders and schedules this run's two (the reminders switch turned
  // on again).
  void scheduleThisRunsReminders();

  static void registerClass(engine::ClassRegistry& registry);

 private:
  void drawTitleAndText();
  // An entry of `list` drawn uniformly; `current` and a logged error when the list is empty.
  std::string draw(const std::vector<std::string>& list, const std::string& current,
                   const char* listName);
  void schedule(double delaySeconds);

  // Class-wide: true at launch, cleared once this run's reminders have been scheduled.
  static inline bool dueThisRun = true;
};

}  // namespace makeover
