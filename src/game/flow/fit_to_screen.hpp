#pragma once
// Fits its object's sprite to the screen once, when the scene starts: stretched to the screen's
// proportions, or, keeping the aspect ratio, scaled until it covers the whole screen with the
// overflowing side cut off. The scale is set, not multiplied, so the fit is exact for an object
// that starts at scale 1 under an unscaled parent.

#include "platform/behaviour.hpp"

namespace engine {
class ClassRegistry;
}

namespace makeover {

class FitToScreen : public engine::Behaviour {
 public:
  bool keepAspectRatio = false;

  void onSetup() override;

  static void registerClass(engine::ClassRegistry& registry);
};

}  // namespace makeover
