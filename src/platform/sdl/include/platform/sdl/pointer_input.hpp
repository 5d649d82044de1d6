#pragma once
#include "platform/sdl/backend_only.hpp"
// SDL's mouse and touch events as the engine's one pointer. The left mouse button or the first
// finger down presses it, and whichever pressed owns it until it lets go: a second finger, or
// the mouse during a touch, is ignored. SDL gives finger positions as 0..1 of the window; they
// become pixels of the drawable. The mouse events SDL makes up from touches are dropped, so a
// touch counts once.

#include <SDL.h>

#include <functional>
#include <optional>

#include "platform/pointer.hpp"

namespace engine::sdl {

struct PointerSpace {
  int width = 0;  // drawable pixels
  int height = 0;
  // Window coordinates (mouse positions) to drawable pixels.
  std::function<Vec2(float x, float y)> fromWindow = [](float x, float y) { return Vec2{x, y}; };
};

class PointerInput {
 public:
  std::optional<PointerEvent> translate(const SDL_Event& event, const PointerSpace& space);
  // Lets go of a press the window will not see end (it lost the focus): the release, if held.
  std::optional<PointerEvent> release();
  bool held() const { return owner_ != Owner::None; }

 private:
  enum class Owner { None, Mouse, Finger };
  Owner owner_ = Owner::None;
  SDL_TouchID touch_ = 0;
  SDL_FingerID finger_ = 0;
  Vec2 last_;
};

}  // namespace engine::sdl
