#pragma once
// Base of the game's behaviours: the hooks the runtime calls, timed calls of methods by name
// and sequences with waits.

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/component.hpp"
#include "platform/sequence.hpp"

namespace engine {

class Collider;
class ClassInfo;
struct PointerEvent;

class Behaviour : public Component {
 public:
  Behaviour() : Component(ComponentKind::Behaviour) {}
  std::string_view typeName() const override { return className_; }
  // The name this behaviour's class is registered under (empty for unregistered classes).
  const std::string& className() const { return className_; }
  const ClassInfo* classInfo() const { return classInfo_; }

  // Calls a registered method of this behaviour by name after a delay in simulated seconds.
  // The call fires even when the object is inactive, and dies with the behaviour.
  void invoke(std::string_view method, double delaySeconds);
  // Runs a sequence owned by this behaviour.
  void startSequence(Sequence sequence);

  // `f` made safe for a callback that may come after this behaviour is gone (a service's
  // answer, a button listener): the wrapper does nothing once the behaviour has been
  // destroyed, and otherwise runs `f` as the runtime runs every hook, logging what it throws
  // under `hook`.
  template <class F>
  auto whileAlive(std::string_view hook, F f) {
    return
        [self = Ref<Behaviour>(this), hook = std::string(hook), f = std::move(f)](auto&&... args) {
          if (Behaviour* alive = self.get()) alive->runGuarded(hook, [&] { f(args...); });
        };
  }

  // Behaviours that take pointer presses (drag behaviours) answer true.
  virtual bool handlesPointer() const { return false; }

  // Hooks, called by the runtime.
  virtual void onCreate() {}    // first time the object is active in the hierarchy
  virtual void onSetup() {}     // once, at the start of the first frame it is active
  virtual void onUpdate() {}    // every frame while active and enabled
  virtual void onDestroy() {}   // when it or its object is destroyed
  virtual void onEnabled() {}   // each time it becomes active and enabled
  virtual void onDisabled() {}  // each time it stops being active and enabled
  virtual void onContact(Collider& /*other*/) {}
  virtual void onPointerDown(const PointerEvent&) {}
  virtual void onPointerDrag(const PointerEvent&) {}
  virtual void onPointerUp(const PointerEvent&) {}

 protected:
  // A disabled behaviour is still created with its object, and its sequences still stop when
  // the object is deactivated.
  void activated() override;
  void deactivated() override;
  bool hearsActivationWhileDisabled() const override { return true; }
  void enabledChanged() override;

 private:
  friend class Runtime;
  friend class ClassRegistry;
  friend class ClassInfo;
  void runGuarded(std::string_view hook, const std::function<void()>& f);
  std::string className_;
  const ClassInfo* classInfo_ = nullptr;
  bool created_ = false;
  bool setupDone_ = false;
  bool live_ = false;  // active in the hierarchy and enabled: onEnabled has run
};

}  // namespace engine
