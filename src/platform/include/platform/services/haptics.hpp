#pragma once
// Haptic feedback: a light tap, or a continuous vibration.

namespace engine {

class Haptics {
 public:
  virtual ~Haptics() = default;
  virtual void tap() = 0;
  // Intensity and sharpness in [0, 1].
  virtual void vibrate(float intensity, float sharpness, double seconds) = 0;
};

}  // namespace engine
