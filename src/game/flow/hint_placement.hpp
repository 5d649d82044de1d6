#pragma once
// Where the hint's hand goes and how it moves, in one place. The hand is a right hand: it lies
// below and to the right of its fingertip, the finger pointing to the upper left, so that it
// hides neither the target nor the way there. Mirroring the x of what is here (and of the
// picture) makes it a left hand.

#include <algorithm>

#include "platform/math.hpp"

namespace makeover::hint_placement {

// The hand picture's horizontal scale: -1 mirrors it.
inline constexpr float kPictureScaleX = 1;
// Along the finger, from the knuckles to its tip: to the upper left, 35 degrees off upright.
inline constexpr engine::Vec2 kFingerDirection{-0.5736f, 0.8192f};
// A tap comes in along the finger from this far back, as a share of the target's smaller side.
inline constexpr float kTapReach = 0.35f;
// The glow around a button, as a share of the button's size.
inline constexpr float kGlowShare = 1.3f;

// One gesture of the hand: its fingertip's place at rest, and where it starts and ends,
// from that place. World units for world objects, canvas pixels on a canvas.
struct HandGesture {
  engine::Vec3 at;
  engine::Vec3 from;
  engine::Vec3 to;
};

// A press on a target of this centre and smaller side. The fingertip rests on the centre, or
// higher on the target where the hand, which hangs `reach` below its fingertip, would otherwise
// leave the screen past its lower edge `floor`.
constexpr HandGesture tap(engine::Vec2 centre, float side, float floor, float reach) {
  const float back = kTapReach * side;
  const engine::Vec2 from{-kFingerDirection.x * back, -kFingerDirection.y * back};
  const float lowest = centre.y + from.y - reach;
  const float lift = std::clamp(floor - lowest, 0.0f, kTapReach * side);
  return {{centre.x, centre.y + lift, 0}, {from.x, from.y, 0}, {0, 0, 0}};
}

// A drag from where a finger takes the object, moving it by `travel`.
constexpr HandGesture drag(engine::Vec2 grab, engine::Vec2 travel) {
  return {{grab.x, grab.y, 0}, {0, 0, 0}, {travel.x, travel.y, 0}};
}

}  // namespace makeover::hint_placement
