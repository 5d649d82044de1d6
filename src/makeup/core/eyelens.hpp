#pragma once
// A new eye lens: dropped on an eye's lens target, the eye wears it. When both lenses are in,
// the lens tray goes and the hair button comes in.

#include "platform/behaviour.hpp"

namespace engine {
class ClassRegistry;
}

namespace makeover {

class modleonemanager;

class eyelens : public engine::Behaviour {
 public:
  engine::Ref<modleonemanager> mg;

  void onSetup() override;
  void onContact(engine::Collider& other) override;

  static void registerClass(engine::ClassRegistry& registry);
};

}  // namespace makeover
