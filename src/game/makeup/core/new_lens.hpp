#pragma once
// A new eye lens: dropped on an eye's lens target, the eye wears it. When both lenses are in,
// the lens tray goes and the hair button comes in.

#include "platform/behaviour.hpp"

namespace engine {
class ClassRegistry;
}

namespace makeover {

class ModelSceneController;

class NewLens : public engine::Behaviour {
 public:
  engine::Ref<ModelSceneController> controller;  // found at set-up

  void onSetup() override;
  void onContact(engine::Collider& other) override;

  static void registerClass(engine::ClassRegistry& registry);
};

}  // namespace makeover
