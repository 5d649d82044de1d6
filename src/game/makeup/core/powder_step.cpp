/*
 * Counts the powder dots a tool's tip touches, leaves a reveal stamp on each and finishes at the
 * 70th. onSetup() makes the holder that onContact() hangs the stamps under, so it has to run
 * before the first contact. After complete() the hand-over is a chain of tween callbacks ending in
 * a delayed hideTool(), and no scene controller takes part.
 */
#include "makeup/core/powder_step.hpp"

#include "flow/tool_side.hpp"
#include "makeup/core/children.hpp"
#include "makeup/core/scene_layout.hpp"
#include "makeup/core/tool_drag.hpp"
#include "platform/authored_tween.hpp"
#include "platform/class_registry.hpp"
#include "platform/collider.hpp"
#include "platform/runtime.hpp"
#include "platform/sprite_renderer.hpp"

namespace makeover {

namespace {
constexpr engine::Vec3 kPowderExit{4.687787f, -3.236747f, 0};
// Called by name after a delay, so registered under this name too.
constexpr const char* kHideToolMethod = "objfalse";
}  // namespace

engine::GameObject& PowderStep::carryingTool() const {
  return toolHolding(gameObject());
}

void PowderStep::onSetup() {
  fitTipToFingers(gameObject().get<engine::CircleCollider>());
  stampHolder =
      engine::ObjectRef(&runtime().instantiate(*holderTemplate, gameObject().worldPosition()));
  if (auto* t = introObject->get<engine::AuthoredTween>()) t->play();
}

void PowderStep::onContact(engine::Collider& other) {
  engine::GameObject& touched = other.gameObject();
  if (carryingTool().name() != kToolName || touched.name() != kDotName) return;
  ++touches;
  // A dot counts once: with its circle off, sweeping over it again adds nothing to the 70.
  if (auto* area = touched.get<engine::CircleCollider>()) area->setEnabled(false);
  engine::GameObject& copy = runtime().instantiate(*stampTemplate, touched.worldPosition());
  lastStamp = engine::ObjectRef(&copy);
  copy.setParent(&*stampHolder, true);
  if (touches >= kCompletion) complete();
}

void PowderStep::complete() {
  engine::GameObject& t = carryingTool();
  // The drag is removed before the slide begins, or it could still move the tool against the
  // tween.
  if (auto* drag = t.get<ToolDrag>()) runtime().destroy(*drag);
  runtime().destroy(*stampHolder);
  childOf(*layer, 1).setActive(false);
  childOf(*layer, 0).setActive(false);
  // The stamps go with their holder, so a layer still drawn only inside them would disappear.
  // Lifting the mask shows it whole instead.
  if (auto* sprite = layer->get<engine::SpriteRenderer>())
    sprite->maskMode = engine::MaskMode::None;
  runtime().tweens().moveLocal(t, onToolSide(t, kToolSlot), 1.0).onComplete(this, [this] {
    engine::GameObject& tool = carryingTool();
    runtime().tweens().moveLocal(tool, onToolSide(tool, kPowderExit), 1.0).onComplete(this, [this] {
      nextLayer->setActive(true);
      nextTool->setActive(true);
      if (auto* tween = nextTool->get<engine::AuthoredTween>()) tween->play();
      // Counted from completion, the tool reaches the slot at 1 s and its exit at 2 s, when the
      // next tool appears, and is hidden at 3.2 s.
      invoke(kHideToolMethod, 1.2);
    });
  });
}

void PowderStep::hideTool() {
  carryingTool().setActive(false);
}

void PowderStep::registerClasses(engine::ClassRegistry& registry) {
  using P = PowderStep;
  for (const char* name : {"forFirsttTools", "forFirstTool"}) {
    registry.add<P>(name)
        .field("tool", &P::introObject)
        .field("currentObj", &P::layer)
        .field("nextObj", &P::nextLayer)
        .field("spritemask", &P::stampTemplate)
        .field("maskparent", &P::holderTemplate)
        .field("nexttool", &P::nextTool)
        .privateField("parentmask", &P::stampHolder)
        .privateField("storemask", &P::lastStamp)
        .privateField("num", &P::touches)
        .method(kHideToolMethod, &P::hideTool);
  }
}

}  // namespace makeover
