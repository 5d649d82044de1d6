#pragma once
// Lets the player drag a tool: it keeps the distance to the finger at which it was grabbed and
// stays where it is dropped.

#include "platform/behaviour.hpp"
#include "platform/math.hpp"
#include "platform/pointer.hpp"

namespace engine {
class ClassRegistry;
}

namespace makeover {

class ToolDrag : public engine::Behaviour {
 public:
  engine::Vec3 screenPoint;  // its z is the depth of the pointer's world point
  engine::Vec3 offset;       // the tool's world position minus the pointer's at the press

  bool handlesPointer() const override { return true; }
  void onPointerDown(const engine::PointerEvent& e) override;
  void onPointerDrag(const engine::PointerEvent& e) override;

  static void registerClass(engine::ClassRegistry& registry);

 private:
  engine::Vec3 pointerWorld(const engine::PointerEvent& e) const;
};

}  // namespace makeover
