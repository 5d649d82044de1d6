/*
 * Joins three families of stroke step kinds into one table, built on the first call. The static
 * vector keeps spans and pointers into it valid; an unknown class name gives null.
 */
#include <vector>

#include "makeup/core/stroke_step_kind.hpp"

namespace makeover {

std::span<const StrokeStepKind> strokeStepKinds() {
  static const std::vector<StrokeStepKind> all = [] {
    std::vector<StrokeStepKind> v;
    for (auto family : {modelOneStrokeStepKinds(), eyeStrokeStepKinds(), faceStrokeStepKinds()}) {
      v.insert(v.end(), family.begin(), family.end());
    }
    return v;
  }();
  return all;
}

const StrokeStepKind* findStrokeStepKind(std::string_view className) {
  for (const StrokeStepKind& k : strokeStepKinds()) {
    if (k.className == className) return &k;
  }
  return nullptr;
}

}  // namespace makeover
