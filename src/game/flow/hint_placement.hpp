#pragma once
// Where the hint's hand goes and how it moves, in one place. A right hand lies below and to the
// right of its fingertip, the finger pointing to the upper left, so that it hides neither the
// target nor the way there; a left hand (the parents' left-hand switch) is its mirror image.

#include <algorithm>

#include "platform/math.hpp"

namespace makeover::hint_placement {

enum class Hand { Right, Left };

// The hand picture, a right hand, is drawn with this horizontal scale: -1 mirrors it.
constexpr float pictureScaleX(Hand hand) {
  return hand == Hand::Right ? 1.0f : -1.0f;
}
// Along the finger, from the knuckles to its tip: 35 degrees off upright, to the upper left for
// a right hand.
constexpr engine::Vec2 fingerDirection(Hand hand) {
  return {pictureScaleX(hand) * -0.5736f, 0.8192f};
}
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
constexpr HandGesture tap(engine::Vec2 centre, float side, float floor, float reach, Hand hand) {
  const float back = kTapReach * side;
  const engine::Vec2 finger = fingerDirection(hand);
  const engine::Vec2 from{-finger.x * back, -finger.y * back};
  const float lowest = centre.y + from.y - reach;
  const float lift = std::clamp(floor - lowest, 0.0f, kTapReach * side);
  return {{centre.x, centre.y + lift, 0}, {from.x, from.y, 0}, {0, 0, 0}};
}

// A drag from where a finger takes the object, moving it by `travel`.
constexpr HandGesture drag(engine::Vec2 grab, engine::Vec2 travel) {
  return {{grab.x, grab.y, 0}, {0, 0, 0}, {travel.x, travel.y, 0}};
}

}  // namespace makeover::hint_placement
