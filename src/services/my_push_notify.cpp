#include "services/my_push_notify.hpp"

#include <algorithm>
#include <chrono>

#include "platform/class_registry.hpp"
#include "platform/runtime.hpp"
#include "services/reminder_times.hpp"

namespace makeover {

namespace {
// The notifications package's bell, the small icon of every reminder.
constexpr const char* kBellIcon = "bell";
}  // namespace

void MyPushNotify::onCreate() {
  drawTitleAndText();
}

void MyPushNotify::onSetup() {
  if (!oneTimeLaunchNotification) return;
  oneTimeLaunchNotification = false;
  launchNotification();
}

void MyPushNotify::launchNotification() {
  engine::Notifications* notifications = runtime().services().notifications;
  if (!notifications) return;
  notifications->cancelAll();
  // A negative count from the scene would ask for a reminder in the past: it is due at once.
  const ReminderTimes times =
      reminderTimes(runtime().services().clock->nowLocal(), std::max(0, MinutsAfterNotify));
  schedule(static_cast<double>(times.firstDelay.count()));
  drawTitleAndText();
  runtime().log().write(reminderLogLine(times));
  schedule(static_cast<double>(times.secondDelay.count()));
}

void MyPushNotify::schedule(double delaySeconds) {
  engine::Notification reminder;
  reminder.title = Tital;
  reminder.text = Discription;
  reminder.delaySeconds = delaySeconds;
  reminder.tint = {mycolor.r, mycolor.g, mycolor.b, mycolor.a};
  reminder.smallIcon = kBellIcon;
  runtime().services().notifications->schedule(reminder);
}

void MyPushNotify::drawTitleAndText() {
  Tital = draw(AllTitals, Tital, "AllTitals");
  Discription = draw(AllDiscriptions, Discription, "AllDiscriptions");
}

std::string MyPushNotify::draw(const std::vector<std::string>& list, const std::string& current,
                               const char* listName) {
  if (list.empty()) {
    runtime().log().write(std::string("error: MyPushNotify on ") + gameObject().name() + ": " +
                          listName + " is empty");
    return current;
  }
  // The upper end is exclusive and one short of the count, so the last entry of a longer
  // list never comes up; a one-entry list gives index 0.
  const int count = static_cast<int>(list.size());
  return list[static_cast<std::size_t>(runtime().services().random->range(0, count - 1))];
}

void MyPushNotify::registerClass(engine::ClassRegistry& registry) {
  registry.add<MyPushNotify>("MyPushNotify")
      .field("Tital", &MyPushNotify::Tital)
      .field("Discription", &MyPushNotify::Discription)
      .field("AllTitals", &MyPushNotify::AllTitals)
      .field("AllDiscriptions", &MyPushNotify::AllDiscriptions)
      .field("MinutsAfterNotify", &MyPushNotify::MinutsAfterNotify)
      .field("mycolor", &MyPushNotify::mycolor);
}

}  // namespace makeover
