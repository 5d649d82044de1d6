#pragma once
// The one pointer (mouse or first finger) in screen pixels, y downwards.

#include "platform/math.hpp"

namespace engine {

enum class PointerPhase { Down, Move, Up };

struct PointerEvent {
  PointerPhase phase = PointerPhase::Down;
  Vec2 screen;  // pixels, origin at the top left
};

}  // namespace engine
