/*
 * Holds one rumble device at a time and turns a strength, sharpness and duration into SDL rumble
 * calls. openDevice() tries haptic devices first and falls back on a controller; handle() then
 * swaps controllers as they come and go. vibrate() plays on whichever is held, the haptic device
 * first, and tap() is a short vibrate().
 */
#include "platform/sdl/rumble_haptics.hpp"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

namespace {
constexpr float kTapStrength = 0.4f;
constexpr Uint32 kTapMilliseconds = 30;
constexpr double kLongestSeconds = 10;

// Rounds to the nearest millisecond, so 0.0004 seconds becomes 0, which vibrate() drops.
Uint32 milliseconds(double seconds) {
  return static_cast<Uint32>(std::lround(std::clamp(seconds, 0.0, kLongestSeconds) * 1000));
}

Uint16 motor(float strength) {
  return static_cast<Uint16>(std::lround(std::clamp(strength, 0.0f, 1.0f) * 0xFFFF));
}
}  // namespace

void RumbleHaptics::openDevice() {
  if (SDL_WasInit(SDL_INIT_HAPTIC) != 0) {
    for (int i = 0; i < SDL_NumHaptics() && !haptic_; ++i) {
      SDL_Haptic* h = SDL_HapticOpen(i);
      if (h && SDL_HapticRumbleSupported(h) == SDL_TRUE && SDL_HapticRumbleInit(h) == 0) {
        haptic_ = h;
      } else if (h) {
        SDL_HapticClose(h);
      }
    }
  }
  if (!haptic_) openController();
}

RumbleHaptics::~RumbleHaptics() {
  if (haptic_) SDL_HapticClose(haptic_);
  if (controller_) SDL_GameControllerClose(controller_);
}

void RumbleHaptics::openController() {
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) return;
  for (int i = 0; i < SDL_NumJoysticks() && !controller_; ++i) {
    if (!SDL_IsGameController(i)) continue;
    SDL_GameController* c = SDL_GameControllerOpen(i);
    if (c && SDL_GameControllerHasRumble(c) == SDL_TRUE) {
      controller_ = c;
    } else if (c) {
      SDL_GameControllerClose(c);
    }
  }
}

void RumbleHaptics::handle(const SDL_Event& event) {
  if (haptic_) return;
  if (event.type == SDL_CONTROLLERDEVICEADDED && !controller_) {
    // openController() scans all the joysticks again, so the event's own index is not needed.
    openController();
  } else if (event.type == SDL_CONTROLLERDEVICEREMOVED && controller_ &&
             SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller_)) ==
                 event.cdevice.which) {
    // The pointer must be cleared before the new search, whose loop runs only while no controller
    // is held.
    SDL_GameControllerClose(controller_);
    controller_ = nullptr;
    openController();
  }
}

void RumbleHaptics::tap() {
  vibrate(kTapStrength, 1, kTapMilliseconds / 1000.0);
}

void RumbleHaptics::vibrate(float intensity, float sharpness, double seconds) {
  const Uint32 ms = milliseconds(seconds);
  if (ms == 0) return;
  if (haptic_) {
    SDL_HapticRumblePlay(haptic_, std::clamp(intensity, 0.0f, 1.0f), ms);
  } else if (controller_) {
    // Sharpness moves the strength from the slow, heavy motor to the quick, light one; at the
    // middle both run at full intensity.
    const float s = std::clamp(sharpness, 0.0f, 1.0f);
    // Sharpness 0.75 gives the heavy motor 0.5 of the intensity and the light one all of it; a
    // tap, at sharpness 1, leaves the heavy motor still.
    SDL_GameControllerRumble(controller_, motor(intensity * std::min(1.0f, 2 * (1 - s))),
                             motor(intensity * std::min(1.0f, 2 * s)), ms);
  }
}

}  // namespace engine::sdl
