#include "flow/parental_gate.hpp"

#include <algorithm>

#include "platform/class_registry.hpp"
#include "platform/pointer.hpp"
#include "platform/runtime.hpp"

namespace makeover {

void ParentalGate::onPointerDown(const engine::PointerEvent&) {
  holding = true;
  heldSince = runtime().time();
}

void ParentalGate::onPointerDrag(const engine::PointerEvent& e) {
  // A finger that slides off the button lets go of it.
  if (holding && runtime().hitTest(e.screen) != &gameObject()) letGo();
}

void ParentalGate::onPointerUp(const engine::PointerEvent&) {
  letGo();
}

void ParentalGate::onUpdate() {
  if (!holding) return;
  const double held = runtime().time() - heldSince;
  holdRing->fill = static_cast<float>(std::clamp(held / kHoldSeconds, 0.0, 1.0));
  if (held + 1e-9 < kHoldSeconds) return;
  letGo();
  opens->setActive(true);
}

void ParentalGate::onDisabled() {
  letGo();
}

void ParentalGate::letGo() {
  holding = false;
  if (holdRing) holdRing->fill = 0;
}

void ParentalGate::registerClass(engine::ClassRegistry& registry) {
  registry.add<ParentalGate>("ParentalGate")
      .field("opens", &ParentalGate::opens)
      .field("holdRing", &ParentalGate::holdRing)
      .privateField("holding", &ParentalGate::holding);
}

}  // namespace makeover
