#pragma once
// Keeps the selection screen as the child left it: when the scene starts after a pick earlier
// in this launch (back from a later scene, or "choose another model" at the ending), her figure
// is marked and the play button shows. Before the first pick nothing is marked.

#include "platform/behaviour.hpp"
#include "platform/game_object.hpp"

namespace engine {
class ClassRegistry;
}

namespace makeover {

class KeptPick : public engine::Behaviour {
 public:
  engine::ObjectRef controller;  // the object that holds the spa's controller

  void onSetup() override;

  static void registerClass(engine::ClassRegistry& registry);
};

}  // namespace makeover
