/*
 * Moves an object with the pointer: the press stores the gap between the two, and each drag adds
 * it back, so the object does not jump to the finger.
 */
#include "makeup/core/tool_drag.hpp"

#include "platform/class_registry.hpp"
#include "platform/runtime.hpp"

namespace makeover {

engine::Vec3 ToolDrag::pointerWorld(const engine::PointerEvent& e) const {
  return runtime().camera().screenToWorld({e.screen.x, e.screen.y, screenPoint.z});
}

void ToolDrag::onPointerDown(const engine::PointerEvent& e) {
  // With the object at x 5 and the pointer at 3, the gap is 2; a drag to 4 puts the object at 6.
  offset = gameObject().worldPosition() - pointerWorld(e);
}

void ToolDrag::onPointerDrag(const engine::PointerEvent& e) {
  gameObject().setWorldPosition(pointerWorld(e) + offset);
}

void ToolDrag::registerClass(engine::ClassRegistry& registry) {
  registry.add<ToolDrag>("MoneDrag")
      .field("screenpoint", &ToolDrag::screenPoint)
      .field("offset", &ToolDrag::offset);
}

}  // namespace makeover
