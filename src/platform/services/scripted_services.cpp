/*
 * Hands out the scripted services as one Services view and moves on the four that need pumping.
 */
#include "platform/services/scripted_services.hpp"

namespace engine {

// The pointers lead to this object's own members, so it must outlive the view.
Services ScriptedServices::view() {
  return {.ads = &ads_,
          .notifications = &notifications_,
          .update = &update_,
          .haptics = &haptics_,
          .random = &random_,
          .clock = &clock_,
          .photos = &photos_,
          .replays = &replays_,
          .languages = &languages_,
          .timelapses = &timelapses_};
}

void ScriptedServices::pump() {
  ads_.pump();
  update_.pump();
  replays_.pump();
  timelapses_.pump();
}

}  // namespace engine
