#include "flow/tool_side.hpp"

#include "flow/player_switches.hpp"
#include "platform/authored_tween.hpp"
#include "platform/class_registry.hpp"
#include "platform/collider.hpp"
#include "platform/game_object.hpp"
#include "platform/runtime.hpp"

namespace makeover {

namespace {

// The local place, in `tool`'s parent's frame, whose world point is the mirror image of that of
// `local` across the upright line through the world's origin, the middle of the screen. The
// tools' parents are not rotated.
engine::Vec3 mirroredPlace(const engine::GameObject& tool, engine::Vec3 local) {
  const engine::GameObject* parent = tool.parent();
  if (!parent) return {-local.x, local.y, local.z};
  const engine::Affine toWorld = parent->localToWorld();
  engine::Vec3 world = toWorld.apply(local);
  world.x = -world.x;
  return toWorld.inverse().apply(world);
}

// The tool's own authored moves, turns and scalings, mirrored as the tool is.
void mirrorSteps(const engine::GameObject& tool, engine::AuthoredTween& tween) {
  using Kind = engine::AuthoredStep::Kind;
  for (engine::AuthoredStep& step : tween.steps) {
    switch (step.kind) {
      case Kind::Move:
        step.to = mirroredPlace(tool, step.to);
        break;
      case Kind::Rotate:
        step.to.z = -step.to.z;
        break;
      case Kind::Scale:
        step.to.x = -step.to.x;
        break;
      case Kind::Fade:
      case Kind::Wait:
        break;
    }
  }
}

bool littleFingers(engine::Runtime& runtime) {
  return switchIsOn(runtime.settings(), PlayerSwitch::LittleFingers);
}

}  // namespace

void ToolSide::onCreate() {
  if (mirrored_ || !switchIsOn(runtime().settings(), PlayerSwitch::LeftHand)) return;
  engine::GameObject& tool = gameObject();
  tool.setLocalPosition(mirroredPlace(tool, tool.localPosition()));
  const engine::Vec3 scale = tool.localScale();
  tool.setLocalScale({-scale.x, scale.y, scale.z});
  const engine::Vec3 turn = tool.localRotation();
  tool.setLocalRotation({turn.x, turn.y, -turn.z});
  if (auto* tween = tool.get<engine::AuthoredTween>()) mirrorSteps(tool, *tween);
  mirrored_ = true;
}

engine::Vec3 onToolSide(const engine::GameObject& tool, engine::Vec3 rightHanded) {
  const auto* side = tool.get<ToolSide>();
  return side && side->mirrored() ? mirroredPlace(tool, rightHanded) : rightHanded;
}

float onToolSideX(const engine::GameObject& tool, float rightHandedX) {
  engine::Vec3 at = tool.localPosition();
  at.x = rightHandedX;
  return onToolSide(tool, at).x;
}

void fitTipToFingers(engine::CircleCollider* tip) {
  if (tip && littleFingers(tip->runtime())) tip->radius *= kLittleFingersTipScale;
}

void fitTipToFingers(engine::BoxCollider* tip) {
  if (tip && littleFingers(tip->runtime())) {
    tip->size = {tip->size.x * kLittleFingersTipScale, tip->size.y * kLittleFingersTipScale};
  }
}

void ToolSide::registerClass(engine::ClassRegistry& registry) {
  registry.add<ToolSide>("ToolSide").privateField("mirrored", &ToolSide::mirrored_);
}

}  // namespace makeover
