/*
 * Maps a time, clamped to 0..1, along a linear or quadratic curve, and looks curves up by name.
 */
#include "platform/ease.hpp"

#include <algorithm>

namespace engine {

float applyEase(Ease ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad:
      // Both halves reach 0.5 at t = 0.5, so they join without a jump.
      return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
  }
  return t;
}

std::optional<Ease> easeFromName(std::string_view name) {
  return valueNamed(kEaseNames, name);
}

}  // namespace engine
