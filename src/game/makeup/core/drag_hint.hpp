#pragma once
// A hand that shows a child what to do: it sits under a tool (or the lens tray), plays its
// authored drag, and goes for good as soon as the child presses what it sits under.

#include "platform/behaviour.hpp"

namespace engine {
class ClassRegistry;
}

namespace makeover {

class DragHint : public engine::Behaviour {
 public:
  void onUpdate() override;

  static void registerClass(engine::ClassRegistry& registry);
};

}  // namespace makeover
