/*
 * Climbs from the pressed object through its parents at each update and hides the hint once its
 * own parent turns up, so pressing a part deep inside the tool counts too.
 */
#include "makeup/core/drag_hint.hpp"

#include "platform/class_registry.hpp"
#include "platform/game_object.hpp"
#include "platform/runtime.hpp"

namespace makeover {

void DragHint::onUpdate() {
  const engine::GameObject* owner = gameObject().parent();
  // A hint without a parent has nothing to watch for and stays.
  for (const engine::GameObject* o = runtime().pressedObject(); o && owner; o = o->parent()) {
    if (o == owner) {
      gameObject().setActive(false);
      return;
    }
  }
}

void DragHint::registerClass(engine::ClassRegistry& registry) {
  registry.add<DragHint>("DragHint");
}

}  // namespace makeover
