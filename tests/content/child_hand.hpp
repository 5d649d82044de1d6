#pragma once
// Plays a scene with the pointer the way a child does: presses, drags in small steps frame by
// frame, lets go. Positions are world points or interface objects, turned into screen pixels
// through the runtime's camera.

#include <vector>

#include "platform/game_object.hpp"
#include "platform/runtime.hpp"

namespace testing_support {

class ChildHand {
 public:
  explicit ChildHand(engine::Runtime& rt) : rt_(rt) {}

  void waitSeconds(double seconds) { rt_.advanceSeconds(seconds); }
  // A press and a release on an interface object (a button).
  void tap(const engine::GameObject& uiObject);
  // A press on an interface object held still for `seconds`, then let go.
  void hold(const engine::GameObject& uiObject, double seconds);
  // Grabs the object at its centre, drags it until the point `grip` of it (a world offset from
  // its centre) has passed over every target in turn, and lets go.
  void drag(const engine::GameObject& object, engine::Vec3 grip,
            const std::vector<engine::Vec3>& targets);
  // Paints with a tool: its tip passes over every dot still open, nearest first.
  void paint(const engine::GameObject& tool, const std::vector<engine::GameObject*>& dots);

 private:
  engine::Vec2 screenOf(engine::Vec3 world) const { return rt_.camera().worldToScreen(world); }
  void moveTo(engine::Vec2 screen);

  engine::Runtime& rt_;
  engine::Vec2 finger_;
};

}  // namespace testing_support
