#pragma once
#include "platform/sdl/backend_only.hpp"
// Haptic feedback through the browser's vibration call, where the browser has one (phones with
// a vibrator; elsewhere the call does nothing). Sharpness has no meaning there.

#include <memory>

#include "platform/services/haptics.hpp"

namespace engine::sdl::browser {

class BrowserVibration final : public Haptics {
 public:
  // None where the browser cannot vibrate.
  static std::unique_ptr<BrowserVibration> ifAvailable();
  void tap() override;
  void vibrate(float intensity, float sharpness, double seconds) override;

 private:
  BrowserVibration() = default;
};

}  // namespace engine::sdl::browser
