/*
 * A tap only raises a counter while vibrations have their own list, so how the two interleaved
 * cannot be read back.
 */
#pragma once
// Haptics that only record what was asked of them.

#include <vector>

#include "platform/services/haptics.hpp"

namespace engine {

struct Vibration {
  float intensity = 0;
  float sharpness = 0;
  double seconds = 0;
  // Compares the fields exactly, without tolerance: seconds given as 0.1f does not equal 0.1.
  friend bool operator==(const Vibration&, const Vibration&) = default;
};

class RecordingHaptics final : public Haptics {
 public:
  void tap() override { ++taps_; }
  void vibrate(float intensity, float sharpness, double seconds) override;

  int taps() const { return taps_; }
  const std::vector<Vibration>& vibrations() const { return vibrations_; }

 private:
  int taps_ = 0;
  std::vector<Vibration> vibrations_;
};

}  // namespace engine
