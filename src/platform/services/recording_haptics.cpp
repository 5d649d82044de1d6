/*
 * Appends each vibration request to the list as given, without range checks.
 */
#include "platform/services/recording_haptics.hpp"

namespace engine {

void RecordingHaptics::vibrate(float intensity, float sharpness, double seconds) {
  vibrations_.push_back({intensity, sharpness, seconds});
}

}  // namespace engine
