#pragma once
// Owns one scripted service of each kind, for tests and headless runs. pump() is the frame pump:
// it delivers the callbacks the services queued since the last pump.

#include <cstdint>

#include "platform/services/photos.hpp"
#include "platform/services/recording_haptics.hpp"
#include "platform/services/replays.hpp"
#include "platform/services/scripted_advertising.hpp"
#include "platform/services/scripted_notifications.hpp"
#include "platform/services/scripted_update.hpp"
#include "platform/services/services.hpp"
#include "platform/services/timelapses.hpp"

namespace engine {

class ScriptedServices {
 public:
  explicit ScriptedServices(std::uint64_t seed = 1) : random_(seed) {}
  // view() hands out pointers to the members.
  ScriptedServices(const ScriptedServices&) = delete;
  ScriptedServices& operator=(const ScriptedServices&) = delete;

  ScriptedAdvertising& ads() { return ads_; }
  ScriptedNotifications& notifications() { return notifications_; }
  ScriptedUpdate& update() { return update_; }
  RecordingHaptics& haptics() { return haptics_; }
  Random& random() { return random_; }
  FixedWallClock& clock() { return clock_; }
  RecordingPhotos& photos() { return photos_; }
  ScriptedReplays& replays() { return replays_; }
  FixedLanguages& languages() { return languages_; }
  ScriptedTimelapses& timelapses() { return timelapses_; }

  Services view();
  void pump();

 private:
  ScriptedAdvertising ads_;
  ScriptedNotifications notifications_;
  ScriptedUpdate update_;
  RecordingHaptics haptics_;
  Random random_;
  FixedWallClock clock_;
  RecordingPhotos photos_;
  ScriptedReplays replays_;
  FixedLanguages languages_;
  ScriptedTimelapses timelapses_;
};

}  // namespace engine
