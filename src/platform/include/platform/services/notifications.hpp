#pragma once
// The local notifications package: reminders the system shows after a delay, even when the app
// is not running. The app's own icon is the large icon.

#include <array>
#include <string>

namespace engine {

struct Notification {
  std::string title;
  std::string text;
  double delaySeconds = 0;
  std::array<float, 4> tint{1, 1, 1, 1};  // small icon's tint: red, green, blue, alpha in [0, 1]
  std::string smallIcon;                  // the package's name of the small icon
  friend bool operator==(const Notification&, const Notification&) = default;
};

class Notifications {
 public:
  virtual ~Notifications() = default;
  // Cancels every pending notification of the app.
  virtual void cancelAll() = 0;
  virtual void schedule(const Notification& notification) = 0;
};

}  // namespace engine
