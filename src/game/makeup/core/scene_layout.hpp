#pragma once
// How a model scene is laid out, as the game reaches into it and as the content builder and the
// tests build it: which child is which, the tool groups, where the eyes sit and how a zoom
// frames them, where tools wait and leave, and where the lens tray comes to.

#include <cstddef>

#include "platform/math.hpp"

namespace makeover {

// A makeup layer's children.
inline constexpr std::size_t kGuideChild = 0;     // the guide, with its authored tween
inline constexpr std::size_t kDotGroupChild = 1;  // its dot collider group, where kept there

// The model's child 0 holds the two eyes' lens targets, the right eye's first.
inline constexpr std::size_t kLensTargetsChild = 0;

// The tool groups: the children of the controller's `tools`, in this order. In each group the
// first child is the chain's first tool; tool group 2's last child shows by the next and skip
// buttons after the right eye.
enum class ToolGroup : std::size_t { RightEye = 0, LeftEye = 1, OtherMakeup = 2 };
constexpr std::size_t toolGroupIndex(ToolGroup group) {
  return static_cast<std::size_t>(group);
}

// The eyes' centres in the model's frame. A zoom onto an eye scales the model by kEyeZoom and
// moves it so that the eye's centre lands on the world origin, the middle of the screen.
inline constexpr float kEyeZoom = 2.091f;
inline constexpr engine::Vec3 kRightEyeCentre{1.4347202f, 0.9325681f, 0};
inline constexpr engine::Vec3 kLeftEyeCentre{-1.6738403f, 0.9325681f, 0};
constexpr engine::Vec3 zoomPositionOnto(engine::Vec3 eyeCentre) {
  return {-eyeCentre.x * kEyeZoom, -eyeCentre.y * kEyeZoom, 0};
}
inline constexpr engine::Vec3 kRightEyeZoomPosition = zoomPositionOnto(kRightEyeCentre);
inline constexpr engine::Vec3 kLeftEyeZoomPosition = zoomPositionOnto(kLeftEyeCentre);

// In a tool group's frame: the slot a tool works from, and how far right a finished tool leaves
// to (at the height it started from).
inline constexpr engine::Vec3 kToolSlot{1, -2.16f, 0};
inline constexpr float kToolExitX = 7;

// Where the lens tray comes to, in its parent's frame.
inline constexpr engine::Vec3 kLensTrayPosition{0, -1.493f, 0};

}  // namespace makeover
