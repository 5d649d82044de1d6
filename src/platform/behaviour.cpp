/*
 * Turns activation and enabling changes into hook calls, run under the runtime's guard. created_
 * lets onCreate run once, even on a disabled behaviour. live_ pairs each onEnabled with one
 * onDisabled.
 */
#include "platform/behaviour.hpp"

#include "platform/game_object.hpp"
#include "platform/runtime.hpp"

namespace engine {

void Behaviour::runGuarded(std::string_view hook, const std::function<void()>& f) {
  runtime().guarded(*this, hook, f);
}

void Behaviour::activated() {
  Runtime& rt = runtime();
  const Ref<Component> self(this);  // a hook may destroy this behaviour at once
  if (!created_) {
    created_ = true;
    rt.behaviourCreated(*this);
    rt.guarded(*this, "onCreate", [this] { onCreate(); });
    if (!self) return;
  }
  // Conditions are read after onCreate, which may have changed them. live_ is set before the hook,
  // so a nested activation does not run onEnabled twice.
  if (!live_ && enabled() && gameObject().activeInHierarchy()) {
    live_ = true;
    rt.guarded(*this, "onEnabled", [this] { onEnabled(); });
  }
}

void Behaviour::deactivated() {
  Runtime& rt = runtime();
  rt.stopSequences(*this);
  if (live_) {
    live_ = false;
    rt.guarded(*this, "onDisabled", [this] { onDisabled(); });
  }
}

void Behaviour::enabledChanged() {
  if (!gameObject().activeInHierarchy()) return;
  if (enabled()) {
    activated();
  } else if (live_) {
    live_ = false;
    runtime().guarded(*this, "onDisabled", [this] { onDisabled(); });
  }
}

void Behaviour::invoke(std::string_view method, double delaySeconds) {
  runtime().invoke(*this, method, delaySeconds);
}

void Behaviour::startSequence(Sequence sequence) {
  runtime().startSequence(*this, std::move(sequence));
}

}  // namespace engine
