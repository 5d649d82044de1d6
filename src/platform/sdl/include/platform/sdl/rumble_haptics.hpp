#pragma once
#include "platform/sdl/backend_only.hpp"
// Haptic feedback through SDL's rumble: the first haptic device that can rumble (a phone's
// vibrator, a force-feedback pad), or else the first game controller with rumble motors. With
// neither, taps and vibrations do nothing. Controllers plugged in during play are picked up.

#include <SDL.h>

#include "platform/services/haptics.hpp"

namespace engine::sdl {

class RumbleHaptics final : public Haptics {
 public:
  RumbleHaptics() = default;
  ~RumbleHaptics() override;
  RumbleHaptics(const RumbleHaptics&) = delete;
  RumbleHaptics& operator=(const RumbleHaptics&) = delete;

  void tap() override;
  void vibrate(float intensity, float sharpness, double seconds) override;

  // Looks for the device once SDL's haptic and game controller subsystems have started.
  void openDevice();
  // Controllers added and removed.
  void handle(const SDL_Event& event);
  bool available() const { return haptic_ || controller_; }

 private:
  void openController();

  SDL_Haptic* haptic_ = nullptr;
  SDL_GameController* controller_ = nullptr;
};

}  // namespace engine::sdl
