/*
 * Reduces mouse and finger events to one stream of Down, Move and Up. owner_ is the state behind
 * it: a Down is accepted only while nobody owns the pointer, a Move or Up only from the device
 * that pressed. Accepted events also store their position, which release() uses to end a press
 * without an event of its own.
 */
#include "platform/sdl/pointer_input.hpp"

namespace engine::sdl {

namespace {
Vec2 mousePixels(Sint32 x, Sint32 y, const PointerSpace& space) {
  return space.fromWindow(static_cast<float>(x), static_cast<float>(y));
}

// An f.x of 0.5 on a drawable 1920 pixels wide gives 960.
Vec2 fingerPixels(const SDL_TouchFingerEvent& f, const PointerSpace& space) {
  return {f.x * static_cast<float>(space.width), f.y * static_cast<float>(space.height)};
}
}  // namespace

std::optional<PointerEvent> PointerInput::translate(const SDL_Event& event,
                                                    const PointerSpace& space) {
  auto emit = [this](PointerPhase phase, Vec2 at) {
    last_ = at;
    return PointerEvent{phase, at};
  };
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const bool down = event.type == SDL_MOUSEBUTTONDOWN;
      // A press needs a free pointer and a release needs the mouse to own it, so a click during a
      // touch changes nothing.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
          owner_ != (down ? Owner::None : Owner::Mouse)) {
        return std::nullopt;
      }
      owner_ = down ? Owner::Mouse : Owner::None;
      return emit(down ? PointerPhase::Down : PointerPhase::Up,
                  mousePixels(event.button.x, event.button.y, space));
    }
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID || owner_ != Owner::Mouse) return std::nullopt;
      return emit(PointerPhase::Move, mousePixels(event.motion.x, event.motion.y, space));
    case SDL_FINGERDOWN:
      // SDL can also make up touches from the mouse; dropping them keeps a click from pressing as
      // a finger.
      if (event.tfinger.touchId == SDL_MOUSE_TOUCHID || owner_ != Owner::None) {
        return std::nullopt;
      }
      owner_ = Owner::Finger;
      touch_ = event.tfinger.touchId;
      finger_ = event.tfinger.fingerId;
      return emit(PointerPhase::Down, fingerPixels(event.tfinger, space));
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (owner_ != Owner::Finger || event.tfinger.touchId != touch_ ||
          event.tfinger.fingerId != finger_) {
        return std::nullopt;
      }
      const bool up = event.type == SDL_FINGERUP;
      if (up) owner_ = Owner::None;
      return emit(up ? PointerPhase::Up : PointerPhase::Move, fingerPixels(event.tfinger, space));
    }
    default:
      return std::nullopt;
  }
}

// Should the real Up still arrive later, it finds no owner and is ignored, so the press ends once.
std::optional<PointerEvent> PointerInput::release() {
  if (owner_ == Owner::None) return std::nullopt;
  owner_ = Owner::None;
  return PointerEvent{PointerPhase::Up, last_};
}

}  // namespace engine::sdl
