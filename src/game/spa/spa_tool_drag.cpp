#include "spa/spa_tool_drag.hpp"

#include <string>

#include "flow/tool_side.hpp"
#include "makeup/core/children.hpp"
#include "platform/class_registry.hpp"
#include "platform/collider.hpp"
#include "platform/runtime.hpp"
#include "platform/sprite_renderer.hpp"
#include "spa/spa_controller.hpp"
#include "spa/spa_layout.hpp"
#include "spa/spa_tags.hpp"

namespace makeover {

namespace {

constexpr double kStraightenSeconds = 0.3;

// The pimple tools and the lip bottle with its applicator stay where they are let go.
bool staysWhereLetGo(const std::string& tag) {
  using namespace spa_tags;
  return tag == kFirstPimpleTool || tag == kSecondPimpleTool || tag == kLipBottle ||
         tag == kLipApplicator;
}

}  // namespace

void SpaToolDrag::onSetup() {
  controller = runtime().findBehaviour<SpaController>();
  homePosition = gameObject().worldPosition();
  canDrag = true;
}

engine::Vec3 SpaToolDrag::pointerWorld(const engine::PointerEvent& e) const {
  return runtime().camera().screenToWorld({e.screen.x, e.screen.y, screenPoint.z});
}

void SpaToolDrag::onPointerDown(const engine::PointerEvent& e) {
  engine::GameObject& tool = gameObject();
  slidingBack_ = false;
  grabOffset = tool.worldPosition() - pointerWorld(e);
  if (tool.tag() == spa_tags::kCrackTool) {
    controller->crackSound->play();
    // Straightened, the tool's tip starts to work; every press straightens it again.
    runtime().tweens().rotate(tool, {0, 0, 0}, kStraightenSeconds).onComplete(this, [this] {
      engine::GameObject& tip = childOf(gameObject(), 0);
      tip.require<engine::CircleCollider>("circle trigger area").setEnabled(true);
    });
  }
  if (tool.tag() == spa_tags::kLipBottle) openLipBottle();
}

void SpaToolDrag::openLipBottle() {
  engine::GameObject& bottle = gameObject();
  bottle.require<engine::SpriteRenderer>("sprite").image = controller->openBottlePicture;
  engine::GameObject& applicator = childOf(bottle, 0);
  applicator.setActive(true);
  applicator.add<SpaToolDrag>();
  // From now on the applicator is what the player moves.
  setEnabled(false);
}

void SpaToolDrag::onPointerDrag(const engine::PointerEvent& e) {
  if (!canDrag || gameObject().tag() == spa_tags::kLipBottle) return;
  gameObject().setWorldPosition(pointerWorld(e) + grabOffset);
}

void SpaToolDrag::onPointerUp(const engine::PointerEvent&) {
  const std::string& tag = gameObject().tag();
  if (staysWhereLetGo(tag)) return;
  // The mask tool has a place of its own to rest; every other tool goes home.
  // Home was taken where the tool stood, on its side already.
  slideBack(tag == spa_tags::kMaskTool ? onToolSide(gameObject(), spa_layout::kMaskToolRest)
                                       : homePosition);
}

void SpaToolDrag::slideBack(engine::Vec3 to) {
  slidingBack_ = true;
  runtime().tweens().moveLocal(gameObject(), to, 1.0).onComplete(this, [this] {
    slidingBack_ = false;
  });
}

void SpaToolDrag::registerClass(engine::ClassRegistry& registry) {
  using D = SpaToolDrag;
  registry.add<D>("drag")
      .field("screenpoint", &D::screenPoint)
      .privateField("offset", &D::grabOffset)
      .privateField("storePosition", &D::homePosition)
      .privateField("mg", &D::controller)
      .field("checker", &D::canDrag);
}

}  // namespace makeover
