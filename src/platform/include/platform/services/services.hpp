#pragma once
// The platform services a game reaches, one of each kind. Non-owning: the platform keeps the
// services alive for the whole run. A platform without a service leaves its pointer null.

#include "platform/services/advertising.hpp"
#include "platform/services/haptics.hpp"
#include "platform/services/languages.hpp"
#include "platform/services/notifications.hpp"
#include "platform/services/photos.hpp"
#include "platform/services/random.hpp"
#include "platform/services/replays.hpp"
#include "platform/services/timelapses.hpp"
#include "platform/services/update.hpp"
#include "platform/services/wall_clock.hpp"

namespace engine {

struct Services {
  Advertising* ads = nullptr;
  Notifications* notifications = nullptr;
  UpdateService* update = nullptr;
  Haptics* haptics = nullptr;
  Random* random = nullptr;
  WallClock* clock = nullptr;
  Photos* photos = nullptr;
  Replays* replays = nullptr;
  PreferredLanguages* languages = nullptr;
  Timelapses* timelapses = nullptr;
};

}  // namespace engine
