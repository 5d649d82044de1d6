#pragma once
// Zooms an object (the model) to a scale and local position the first time its own object is
// shown: how a scene frames the left eye when that eye's chain starts without a zoom of its own.

#include "platform/behaviour.hpp"
#include "platform/game_object.hpp"
#include "platform/math.hpp"

namespace engine {
class ClassRegistry;
}

namespace makeover {

class ZoomOnShow : public engine::Behaviour {
 public:
  engine::ObjectRef target;
  float scale = 1;
  engine::Vec3 position{};
  float seconds = 2;

  void onSetup() override;

  static void registerClass(engine::ClassRegistry& registry);
};

}  // namespace makeover
