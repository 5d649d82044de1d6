#pragma once
// A small scale-tween sample: when the scene starts, its object scales to (9, 0, 20) over 0.5 s,
// and "complete" is logged when that ends.

#include "platform/behaviour.hpp"

namespace engine {
class ClassRegistry;
}

namespace makeover {

class ScaleTweenSample : public engine::Behaviour {
 public:
  void onSetup() override;
  // The tween's completion.
  void logCompletion();

  static void registerClass(engine::ClassRegistry& registry);
};

}  // namespace makeover
