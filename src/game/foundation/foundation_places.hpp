#pragma once
// Where the foundation scene's tools go and where the model's eyes rest, in the frame of the
// objects' parents: a finished tool parks by the lower right corner before it leaves, and the
// next tool enters beside it, low after the bottle and the blending brush, higher after the
// contour and highlighter brushes.

#include "flow/glance.hpp"
#include "platform/math.hpp"

namespace makeover::foundation {

inline constexpr engine::Vec3 kParkPosition{2.401917f, -2.280949f, 0};
inline constexpr engine::Vec3 kLowEntryPosition{2.28f, -2.55f, 0};
inline constexpr engine::Vec3 kHighEntryPosition{2.28f, -1.7f, 0};
// The eyes rest here and glance to either side of it.
inline constexpr engine::Vec3 kEyesRestPosition{0, 1.95f, 0};
inline constexpr GlanceReach kGlance{-0.12f, 0.09f};

}  // namespace makeover::foundation
