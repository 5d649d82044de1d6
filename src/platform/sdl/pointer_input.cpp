#include "platform/sdl/pointer_input.hpp"

namespace engine::sdl {

namespace {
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
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
          owner_ != Owner::None) {
        return std::nullopt;
      }
      owner_ = Owner::Mouse;
      return emit(PointerPhase::Down, space.fromWindow(static_cast<float>(event.button.x),
                                                       static_cast<float>(event.button.y)));
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID || owner_ != Owner::Mouse) return std::nullopt;
      return emit(PointerPhase::Move, space.fromWindow(static_cast<float>(event.motion.x),
                                                       static_cast<float>(event.motion.y)));
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
          owner_ != Owner::Mouse) {
        return std::nullopt;
      }
      owner_ = Owner::None;
      return emit(PointerPhase::Up, space.fromWindow(static_cast<float>(event.button.x),
                                                     static_cast<float>(event.button.y)));
    case SDL_FINGERDOWN:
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

std::optional<PointerEvent> PointerInput::release() {
  if (owner_ == Owner::None) return std::nullopt;
  owner_ = Owner::None;
  return PointerEvent{PointerPhase::Up, last_};
}

}  // namespace engine::sdl
