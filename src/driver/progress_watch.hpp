#pragma once
// Tells when the play has moved on: something was shown, hidden, made or destroyed, a trigger
// area or a button was switched, or a sprite changed how it is drawn. Things merely moving
// (a dragged tool, a swaying hint) are not progress.

#include <cstdint>

namespace makeover::driver {

class SceneView;

class ProgressWatch {
 public:
  // True when the scene's state differs from the one seen at the last call.
  bool observe(const SceneView& view);

 private:
  std::uint64_t generation_ = 0;  // of the view the layout digest was taken of
  std::uint64_t layout_ = 0;      // digests at the last call
  std::uint64_t drawn_ = 0;
  bool seen_ = false;
};

}  // namespace makeover::driver
