#pragma once
// One thing a child may do next, as the scene's hint shows it (HintCoach decides when): press
// the object this hint sits under, or, with `goals`, drag that object until the hint's own
// place (which sits at the tool's working end) reaches the nearest of the goals still open.

#include "platform/behaviour.hpp"
#include "platform/game_object.hpp"

namespace engine {
class ClassRegistry;
}

namespace makeover {

class Hint : public engine::Behaviour {
 public:
  // Of two hints whose objects can be pressed, the lower rank shows.
  int rank = 0;
  // A group of targets: its active children with an enabled collider are the open goals. With
  // none open the hint is not shown. Empty for a press.
  engine::ObjectRef goals;
  // The first time it is the next thing to do it shows at once; later only after a pause.
  bool atOnce = false;

  static void registerClass(engine::ClassRegistry& registry);
};

}  // namespace makeover
