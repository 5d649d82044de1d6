#pragma once
// How the spa scene is laid out and tuned, as the game plays it and as the content builder and
// the tests build it: how many touches each step needs, where the tools come to and go, and
// which children are which.

#include <cstddef>

#include "flow/glance.hpp"
#include "platform/math.hpp"

namespace makeover::spa_layout {

// What each step counts before it ends.
inline constexpr int kCrackDots = 135;
inline constexpr int kPimples = 4;  // a pimple step ends when a squeeze ends with this count
inline constexpr int kStrayBrowHairs = 28;
inline constexpr int kUpperLipDots = 17;
inline constexpr int kLipDots = 20;
inline constexpr int kMaskDots = 70;

// A squeeze holds the pimple tool still while its ring fills, the pimple shrinks away under the
// second tool and the phone rumbles, all for this long.
inline constexpr double kSqueezeSeconds = 3.0;

// The eyebrow step zooms the model by this much about her origin.
inline constexpr float kEyebrowZoom = 1.15f;

// The pimple tools, under a parent whose scale places these local positions on the screen.
inline constexpr engine::Vec3 kPimpleToolSlot{0.7f, -309, 0};
inline constexpr engine::Vec3 kPimpleToolExit{0.7000122f, -386.56f, 0};
// The trimmer slides in to this local x; the lip bottle and the mask tool to these places.
inline constexpr float kTrimmerSlotX = 0.7f;
inline constexpr engine::Vec3 kLipBottleSlot{1.28f, -3.07f, 0};
inline constexpr engine::Vec3 kMaskToolSlot{1.28f, -3.33f, 0};
// Where the mask tool goes when let go, and where the applicator sits in its bottle.
inline constexpr engine::Vec3 kMaskToolRest{0.56f, -3.73f, 0};
inline constexpr engine::Vec3 kApplicatorInBottle{-1.09f, 0.1f, 0};
inline constexpr float kLipBottleExitX = 5.5f;

// Where the model's eyes rest, and how far they glance either way.
inline constexpr engine::Vec3 kEyesRest{0, 0, 0};
inline constexpr GlanceReach kGlance{-0.14f, 0.08f};

// A big pimple's children, and a pimple tool's squeeze circle (its child 0 fills).
inline constexpr std::size_t kPimpleHeadChild = 0;  // with the authored tween; falls when popped
inline constexpr std::size_t kPimpleHaloChild = 2;  // says "squeeze me"
inline constexpr std::size_t kSqueezeCircleChild = 1;

// A step button's tick, shown once its step is done.
inline constexpr std::size_t kStepTickChild = 0;

}  // namespace makeover::spa_layout
