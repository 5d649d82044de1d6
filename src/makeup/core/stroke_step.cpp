/*
 * Runs a stroke step for a whole table of behaviour classes, with kind_ choosing the variations. A
 * contact goes through onContact(), stamp() and count(); the last one calls complete(), which
 * clears the masks and dots and starts a chain of tweens: afterSlot(), then afterExit(). There the
 * step either starts the next one or hands control to the scene controller found in onSetup(). The
 * behaviour sits on a child of the tool, so tool() is the object that moves.
 */
#include "makeup/core/stroke_step.hpp"

#include "makeup/core/children.hpp"
#include "makeup/core/modleonemanager.hpp"
#include "makeup/core/mone_drag.hpp"
#include "makeup/core/tool_slot.hpp"
#include "platform/authored_tween.hpp"
#include "platform/class_registry.hpp"
#include "platform/collider.hpp"
#include "platform/runtime.hpp"
#include "platform/sprite_renderer.hpp"

namespace makeover {

namespace {
constexpr engine::Vec3 kLeftEyeZoomPosition{3.5f, -1.95f, 0};

// Throws with the object's name instead of returning null, so callers can use the circle
// unchecked.
engine::CircleCollider& circleOf(engine::GameObject& o) {
  auto* c = o.get<engine::CircleCollider>();
  if (!c) throw engine::MissingReference("a circle trigger area on " + o.name());
  return *c;
}
}  // namespace

engine::GameObject& StrokeStep::tool() const {
  engine::GameObject* parent = gameObject().parent();
  if (!parent) throw engine::MissingReference("the tool holding " + gameObject().name());
  return *parent;
}

// Kinds with Fields name their dot group in currentcol; the others keep it as child 1 of the
// layer, next to the guide at child 0.
engine::GameObject& StrokeStep::dotGroup() const {
  return kind_.groups == DotGroups::Fields ? *currentcol : childOf(*currentObj, 1);
}

void StrokeStep::onSetup() {
  // Read before the tool is moved, because afterSlot() takes the exit height from it.
  pos = tool().worldPosition();
  mg = runtime().findBehaviour<modleonemanager>();
  parentmask = engine::ObjectRef(&runtime().instantiate(*maskparent, gameObject().worldPosition()));
}

void StrokeStep::onContact(engine::Collider& other) {
  const ContactRow* row = findRow(kind_.table, tool().name());
  // A tool without a row, or a dot other than the one its row names, is ignored: no tap, sound,
  // stamp or count.
  if (!row) return;
  engine::GameObject& touched = other.gameObject();
  if (touched.name() != row->dot) return;
  if (kind_.tap == TapOrder::FirstInContact) giveTap();
  if (row->brushSound) playBrush();
  stamp(touched);
  count(row->completion);
}

void StrokeStep::giveTap() {
  runtime().services().haptics->tap();
}

void StrokeStep::playBrush() {
  engine::AudioSource& sound = *mg->bursh;
  // play() rewinds to the start, so calling it for every dot in a quick run would keep cutting the
  // sound short.
  if (!sound.isPlaying()) sound.play();
}

void StrokeStep::stamp(engine::GameObject& dot) {
  // A dot counts once; its circle is turned off before the stamp is made.
  circleOf(dot).setEnabled(false);
  engine::GameObject& copy = runtime().instantiate(*spritemask, dot.worldPosition());
  storemask = engine::ObjectRef(&copy);
  copy.setParent(&*parentmask, true);
}

void StrokeStep::count(int completionNumber) {
  if (kind_.tap == TapOrder::BeforeCount) giveTap();
  ++num;
  if (kind_.tap == TapOrder::AfterCount) giveTap();
  // Equality lets complete() run once, since num only grows: with a completion number of 5, the
  // fifth dot finishes the step and a higher count does not match.
  if (num == completionNumber) complete();
}

void StrokeStep::complete() {
  runtime().destroy(*parentmask);
  dotGroup().setActive(false);
  engine::GameObject& guide = childOf(*currentObj, 0);
  // The guide's tween is paused before the guide is hidden; a guide without one is simply hidden.
  if (auto* pulse = guide.get<engine::AuthoredTween>()) pulse->pause();
  guide.setActive(false);
  // The masks are gone by now, so the layer is switched to draw whole without them.
  if (auto* layer = currentObj->get<engine::SpriteRenderer>())
    layer->maskMode = engine::MaskMode::None;
  if (auto* drag = tool().get<MoneDrag>()) runtime().destroy(*drag);
  runtime().tweens().moveLocal(tool(), kToolSlot, 1.0).onComplete(this, [this] { afterSlot(); });
}

void StrokeStep::afterSlot() {
  runtime().tweens().moveLocal(tool(), {kToolExitX, pos.y, 0}, 1.0).onComplete(this, [this] {
    afterExit();
  });
}

// Tells whether the chain of steps goes on. Which references have to be set depends on the kind; a
// missing one makes afterExit() hand off to the controller.
bool StrokeStep::nextStepExists() const {
  switch (kind_.next) {
    case NextStepTest::GroupAndLayer:
      return nextcol && nextObj;
    case NextStepTest::GroupLayerAndTool:
      return nextcol && nextObj && nexttool;
    case NextStepTest::LayerAndTool:
      return nextObj && nexttool;
  }
  return false;
}

void StrokeStep::afterExit() {
  // Once checkforleft is set, the step hands off even if a next step exists.
  if (nextStepExists() && !checkforleft) {
    startNextStep();
    return;
  }
  checkforleft = true;
  handOff();
  slideNextToolThenHide();
}

void StrokeStep::startNextStep() {
  nexttool->setActive(true);
  nextObj->setActive(true);
  if (kind_.groups == DotGroups::Fields) {
    nextcol->setActive(true);
  } else {
    childOf(*nextObj, 1).setActive(true);
  }
  slideNextToolThenHide();
}

void StrokeStep::slideNextToolThenHide() {
  // Without a next tool there is no tween and so no hideTool() from this path.
  if (!nexttool) return;
  runtime().tweens().moveLocal(*nexttool, kToolSlot, 1.0).onComplete(this, [this] { hideTool(); });
}

void StrokeStep::hideTool() {
  tool().setActive(false);
}

void StrokeStep::handOff() {
  modleonemanager& controller = *mg;
  auto enableLensTargets = [&controller] {
    engine::GameObject& targets = childOf(*controller.modle, 0);
    circleOf(childOf(targets, 0)).setEnabled(true);
    circleOf(childOf(targets, 1)).setEnabled(true);
  };
  switch (kind_.handOff) {
    case HandOff::Zoom:
      controller.zoomOut();
      if (controller.done) {
        auto& tweens = runtime().tweens();
        // The delay of 1 s lets the controller's zoomOut(), which takes 1 s, finish before the
        // model is scaled and moved again. The left eye is in place after 1 + 2 = 3 s.
        tweens.scale(*controller.modle, engine::Vec3{kEyeZoom, kEyeZoom, kEyeZoom}, 2.0).delay(1.0);
        tweens.moveLocal(*controller.modle, kLeftEyeZoomPosition, 2.0).delay(1.0);
        controller.nextbtn->setActive(true);
        controller.skipbtn->setActive(true);
      } else {
        controller.startOtherMakeup(2);
        hideTool();
      }
      break;
    case HandOff::Reset:
      if (controller.done) {
        controller.Resetzoom();
      } else {
        controller.zoomOut();
        controller.startOtherMakeup(2);
      }
      hideTool();
      break;
    case HandOff::Direct:
      controller.zoomOut();
      controller.startOtherMakeup(1);
      hideTool();
      break;
    case HandOff::Lens:
      enableLensTargets();
      controller.lens->setActive(true);
      runtime().tweens().moveLocal(*controller.lens, kLensTrayPosition, 1.0);
      hideTool();
      break;
    case HandOff::Necklace:
      enableLensTargets();
      controller.necklace->setActive(true);
      // The lens tray follows a second after the necklace appears, and lenson() also hides the
      // tool, so this case does not do it here.
      invoke("lenson", 1.0);
      break;
  }
}

void StrokeStep::lenson() {
  modleonemanager& controller = *mg;
  // If the necklace was hidden during that second, the tray stays away and the tool is left as it
  // is.
  if (!controller.necklace->activeInHierarchy()) return;
  controller.lens->setActive(true);
  runtime().tweens().moveLocal(*controller.lens, kLensTrayPosition, 1.0);
  hideTool();
}

void StrokeStep::registerClasses(engine::ClassRegistry& registry) {
  using S = StrokeStep;
  for (const StrokeStepKind& kind : strokeStepKinds()) {
    const StrokeStepKind* k = &kind;
    // The factory keeps k long after this loop; the pointer stays valid because strokeStepKinds()
    // views a static vector that is not changed once built.
    auto c = registry.add<S>(std::string(kind.className), [k] { return std::make_unique<S>(*k); });
    c.field("currentObj", &S::currentObj).field("nextObj", &S::nextObj);
    if (kind.groups == DotGroups::Fields)
      c.field("currentcol", &S::currentcol).field("nextcol", &S::nextcol);
    c.field("spritemask", &S::spritemask)
        .field("maskparent", &S::maskparent)
        .field("nexttool", &S::nexttool)
        .privateField("parentmask", &S::parentmask)
        .privateField("storemask", &S::storemask)
        .privateField("num", &S::num)
        .privateField("mg", &S::mg)
        .privateField("pos", &S::pos)
        .privateField("checkforleft", &S::checkforleft);
    // Only the Necklace hand-off invokes lenson by name, so only those classes register it.
    if (kind.handOff == HandOff::Necklace) c.method("lenson", &S::lenson);
  }
}

}  // namespace makeover
