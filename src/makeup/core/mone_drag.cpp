/*
 * Drags an object with the pointer without a jump: the press stores the gap between object and
 * pointer, and each drag event adds it back. An object at x 5 pressed at x 3 keeps a gap of 2, so
 * moving the pointer to 4 puts it at 6.
 */
#include "makeup/core/mone_drag.hpp"

#include "platform/class_registry.hpp"
#include "platform/runtime.hpp"

namespace makeover {

engine::Vec3 MoneDrag::pointerWorld(const engine::PointerEvent& e) const {
  // Press and drag both take their depth from screenpoint.z; a change between them would shift the
  // object.
  return runtime().camera().screenToWorld({e.screen.x, e.screen.y, screenpoint.z});
}

void MoneDrag::onPointerDown(const engine::PointerEvent& e) {
  offset = gameObject().worldPosition() - pointerWorld(e);
}

void MoneDrag::onPointerDrag(const engine::PointerEvent& e) {
  gameObject().setWorldPosition(pointerWorld(e) + offset);
}

void MoneDrag::registerClass(engine::ClassRegistry& registry) {
  registry.add<MoneDrag>("MoneDrag")
      .field("screenpoint", &MoneDrag::screenpoint)
      .field("offset", &MoneDrag::offset);
}

}  // namespace makeover
