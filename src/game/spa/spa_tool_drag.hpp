#pragma once
// Lets the player drag a spa tool. The tool keeps the offset at which it was grabbed; the
// crack tool straightens and arms its tip when grabbed, the lip bottle opens and hands the
// dragging over to its applicator, and some tools slide back to a resting place when let go.
// The pimple squeeze freezes the tool through `canDrag`.

#include "platform/behaviour.hpp"
#include "platform/math.hpp"
#include "platform/pointer.hpp"

namespace engine {
class ClassRegistry;
}

namespace makeover {

class SpaController;

class SpaToolDrag : public engine::Behaviour {
 public:
  engine::Vec3 screenPoint;   // its z is the depth of the pointer's world point
  engine::Vec3 grabOffset;    // the tool's world position minus the pointer's at the press
  engine::Vec3 homePosition;  // the tool's world position at set-up, used as a local one
  engine::Ref<SpaController> controller;
  bool canDrag = true;  // false while a squeeze holds the tool still

  // Let go, the tool is sliding back to its resting place; its tip cleans nothing meanwhile,
  // so that nothing is cleaned where the player did not move it.
  bool slidingBack() const { return slidingBack_; }

  void onSetup() override;
  bool handlesPointer() const override { return true; }
  void onPointerDown(const engine::PointerEvent& e) override;
  void onPointerDrag(const engine::PointerEvent& e) override;
  void onPointerUp(const engine::PointerEvent& e) override;

  static void registerClass(engine::ClassRegistry& registry);

 private:
  engine::Vec3 pointerWorld(const engine::PointerEvent& e) const;
  void openLipBottle();
  void slideBack(engine::Vec3 to);

  bool slidingBack_ = false;
};

}  // namespace makeover
