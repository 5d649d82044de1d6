#pragma once
// Where tools wait and leave, in their tool group's frame, where the lens tray comes to, and
// how far the model is zoomed onto an eye.

#include "platform/math.hpp"

namespace makeover {

inline constexpr engine::Vec3 kToolSlot{1, -2.16f, 0};
inline constexpr float kToolExitX = 7;
inline constexpr engine::Vec3 kLensTrayPosition{0, -1.493f, 0};
inline constexpr float kEyeZoom = 2.091f;

}  // namespace makeover
