#pragma once
// The way into the parents' corner: a button that opens only after one steady press held for
// three seconds. A tap, a stream of taps or a finger that slides off starts the count again, so
// a young child does not come through by chance, and nothing needs reading. A ring round the
// button fills while the press lasts.

#include "platform/behaviour.hpp"
#include "platform/game_object.hpp"
#include "platform/ui.hpp"

namespace engine {
class ClassRegistry;
}

namespace makeover {

class ParentalGate : public engine::Behaviour {
 public:
  static constexpr double kHoldSeconds = 3.0;

  // Set in the scene.
  engine::ObjectRef opens;                // shown once the press has lasted long enough
  engine::Ref<engine::UiImage> holdRing;  // fills from 0 to 1 while the press lasts

  bool handlesPointer() const override { return true; }
  void onPointerDown(const engine::PointerEvent&) override;
  void onPointerDrag(const engine::PointerEvent& e) override;
  void onPointerUp(const engine::PointerEvent&) override;
  void onUpdate() override;
  void onDisabled() override;

  static void registerClass(engine::ClassRegistry& registry);

 private:
  void letGo();

  bool holding = false;
  double heldSince = 0;
};

}  // namespace makeover
