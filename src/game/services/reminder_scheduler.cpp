/*
 * Schedules a run's two reminders through the notifications service. Creation draws a first title
 * and text; setup, once per run, either hands over to scheduleThisRunsReminders or, with the
 * switch off, cancels what is pending. The words travel through the title and text members:
 * schedule reads them at each call, so drawing again between two calls changes only the later
 * reminder.
 */
#include "services/reminder_scheduler.hpp"

#include <algorithm>
#include <chrono>

#include "flow/grownup_words.hpp"
#include "flow/player_switches.hpp"
#include "platform/class_registry.hpp"
#include "platform/runtime.hpp"
#include "services/reminder_times.hpp"

namespace makeover {

namespace {
// The notifications package's bell, the small icon of every reminder.
constexpr const char* kBellIcon = "bell";
}  // namespace

void ReminderScheduler::onCreate() {
  drawTitleAndText();
}

void ReminderScheduler::onSetup() {
  // The run's turn is spent even when the switch turns out to be off. Turning it on later works
  // because scheduleThisRunsReminders does not look at this flag.
  if (!dueThisRun) return;
  dueThisRun = false;
  if (switchIsOn(runtime().settings(), PlayerSwitch::Reminders)) {
    scheduleThisRunsReminders();
  } else if (engine::Notifications* notifications = runtime().services().notifications) {
    notifications->cancelAll();
  }
}

void ReminderScheduler::scheduleThisRunsReminders() {
  engine::Notifications* notifications = runtime().services().notifications;
  if (!notifications) return;
  // Clearing first keeps repeated calls from piling up: however often this runs, two reminders are
  // asked for after the last cancel.
  notifications->cancelAll();
  // A negative count from the scene would ask for a reminder in the past: it is due at once.
  const ReminderTimes times =
      reminderTimes(runtime().services().clock->nowLocal(), std::max(0, minutesUntilFirst));
  // The first reminder goes out with the words already drawn; the draw below then gives the second
  // its own, which may by chance be the same.
  schedule(static_cast<double>(times.firstDelay.count()));
  drawTitleAndText();
  runtime().log().write(reminderLogLine(times));
  schedule(static_cast<double>(times.secondDelay.count()));
}

void ReminderScheduler::schedule(double delaySeconds) {
  engine::Notification reminder;
  reminder.title = title;
  reminder.text = text;
  reminder.delaySeconds = delaySeconds;
  reminder.tint = {iconTint.r, iconTint.g, iconTint.b, iconTint.a};
  reminder.smallIcon = kBellIcon;
  // No null test here, as scheduleThisRunsReminders, the one caller, returns early without a
  // notifications service.
  runtime().services().notifications->schedule(reminder);
}

void ReminderScheduler::drawTitleAndText() {
  // In the parents' language where the words have the lists; else the scene's own.
  const GrownupWords& words = GrownupWords::instance(runtime());
  const std::vector<std::string>& localTitles = words.list("reminderTitles");
  const std::vector<std::string>& localTexts = words.list("reminderTexts");
  // Title and text are drawn separately, so entries at the same position in the two lists are not
  // kept as pairs.
  title = draw(localTitles.empty() ? titles : localTitles, title, "AllTitals");
  text = draw(localTexts.empty() ? texts : localTexts, text, "AllDiscriptions");
}

std::string ReminderScheduler::draw(const std::vector<std::string>& list,
                                    const std::string& current, const char* listName) {
  if (list.empty()) {
    runtime().log().write(std::string("error: MyPushNotify on ") + gameObject().name() + ": " +
                          listName + " is empty");
    return current;
  }
  // Every entry, the last one included, is equally likely.
  const int count = static_cast<int>(list.size());
  // Relies on range leaving out its upper end: with 3 entries the index is 0, 1 or 2. An empty
  // list has returned above, so the range is never empty.
  return list[static_cast<std::size_t>(runtime().services().random->range(0, count))];
}

void ReminderScheduler::registerClass(engine::ClassRegistry& registry) {
  registry.add<ReminderScheduler>("MyPushNotify")
      .field("Tital", &ReminderScheduler::title)
      .field("Discription", &ReminderScheduler::text)
      .field("AllTitals", &ReminderScheduler::titles)
      .field("AllDiscriptions", &ReminderScheduler::texts)
      .field("MinutsAfterNotify", &ReminderScheduler::minutesUntilFirst)
      .field("mycolor", &ReminderScheduler::iconTint);
}

}  // namespace makeover
