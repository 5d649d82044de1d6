/*
 * Runs one makeup step in which a tool touches dots and each touch uncovers more of a layer. The
 * behaviour sits on a child of the tool, so holder() is the object that moves. onContact() stamps
 * a mask copy per dot and counts it; at kCompletion, complete() removes the masks, tweens the tool
 * out and starts the next step.
 */
#include "makeup/core/powder_step.hpp"

#include "makeup/core/children.hpp"
#include "makeup/core/mone_drag.hpp"
#include "makeup/core/tool_slot.hpp"
#include "platform/authored_tween.hpp"
#include "platform/class_registry.hpp"
#include "platform/collider.hpp"
#include "platform/runtime.hpp"
#include "platform/sprite_renderer.hpp"

namespace makeover {

namespace {
constexpr engine::Vec3 kPowderExit{4.687787f, -3.236747f, 0};
}

engine::GameObject& PowderStep::holder() const {
  engine::GameObject* parent = gameObject().parent();
  if (!parent) throw engine::MissingReference("the tool holding " + gameObject().name());
  return *parent;
}

void PowderStep::onSetup() {
  parentmask = engine::ObjectRef(&runtime().instantiate(*maskparent, gameObject().worldPosition()));
  if (auto* t = tool->get<engine::AuthoredTween>()) t->play();
}

void PowderStep::onContact(engine::Collider& other) {
  engine::GameObject& touched = other.gameObject();
  if (holder().name() != kToolName || touched.name() != kDotName) return;
  ++num;
  // With its circle off, the same dot is not counted and stamped again.
  if (auto* area = touched.get<engine::CircleCollider>()) area->setEnabled(false);
  engine::GameObject& copy = runtime().instantiate(*spritemask, touched.worldPosition());
  storemask = engine::ObjectRef(&copy);
  // The stamps gather under parentmask, so complete() can remove them with a single destroy.
  copy.setParent(&*parentmask, true);
  if (num >= kCompletion) complete();
}

void PowderStep::complete() {
  engine::GameObject& t = holder();
  // The drag goes first, so that it does not compete with the tweens that move the tool from here
  // on.
  if (auto* drag = t.get<MoneDrag>()) runtime().destroy(*drag);
  runtime().destroy(*parentmask);
  childOf(*currentObj, 1).setActive(false);
  childOf(*currentObj, 0).setActive(false);
  // The layer must stop depending on the masks just destroyed; without masking it shows whole,
  // including what lay between the stamps.
  if (auto* layer = currentObj->get<engine::SpriteRenderer>())
    layer->maskMode = engine::MaskMode::None;
  runtime().tweens().moveLocal(t, kToolSlot, 1.0).onComplete(this, [this] {
    runtime().tweens().moveLocal(holder(), kPowderExit, 1.0).onComplete(this, [this] {
      nextObj->setActive(true);
      nexttool->setActive(true);
      if (auto* tween = nexttool->get<engine::AuthoredTween>()) tween->play();
      // Hides the tool 3.2 s after the last dot: 1 s to the slot, 1 s to the exit, then this 1.2
      // s. The string has to match the method name registered below.
      invoke("objfalse", 1.2);
    });
  });
}

void PowderStep::objfalse() {
  holder().setActive(false);
}

void PowderStep::registerClasses(engine::ClassRegistry& registry) {
  using P = PowderStep;
  for (const char* name : {"forFirsttTools", "forFirstTool"}) {
    registry.add<P>(name)
        .field("tool", &P::tool)
        .field("currentObj", &P::currentObj)
        .field("nextObj", &P::nextObj)
        .field("spritemask", &P::spritemask)
        .field("maskparent", &P::maskparent)
        .field("nexttool", &P::nexttool)
        .privateField("parentmask", &P::parentmask)
        .privateField("storemask", &P::storemask)
        .privateField("num", &P::num)
        .method("objfalse", &P::objfalse);
  }
}

}  // namespace makeover
