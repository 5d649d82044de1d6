/*
 * Turns a tool tip's touches on makeup dots into reveal stamps and a count, and moves the scene on
 * when the count is full. onContact() finds the tool's row in the kind's contact table, then
 * stamps and counts; count() calls complete(), and from there each stage starts in the callback of
 * the tween before it: slot, exit, then the next step or handOff(). The controller found in
 * onSetup() supplies the brush sound and tells which eye has ended. Differences between classes
 * come from kind_, so an edit here reaches every registered kind.
 */
#include "makeup/core/stroke_step.hpp"

#include "flow/tool_side.hpp"
#include "makeup/core/children.hpp"
#include "makeup/core/model_scene_controller.hpp"
#include "makeup/core/scene_layout.hpp"
#include "makeup/core/tool_drag.hpp"
#include "platform/authored_tween.hpp"
#include "platform/class_registry.hpp"
#include "platform/collider.hpp"
#include "platform/runtime.hpp"
#include "platform/sprite_renderer.hpp"

namespace makeover {

namespace {

// Called by name after a delay, so registered under this name too.
constexpr const char* kShowLensTrayMethod = "lenson";

// Gives a reference, so callers have no null to test; use it only where the circle has to be
// there.
engine::CircleCollider& circleOf(engine::GameObject& o) {
  return o.require<engine::CircleCollider>("circle trigger area");
}
}  // namespace

engine::GameObject& StrokeStep::tool() const {
  return toolHolding(gameObject());
}

engine::GameObject& StrokeStep::dotGroup() const {
  return kind_.groups == DotGroups::Fields ? *dots : childOf(*layer, kDotGroupChild);
}

void StrokeStep::onSetup() {
  fitTipToFingers(gameObject().get<engine::CircleCollider>());
  // Read before a drag can move the tool, because afterSlot() sends the tool out at this height.
  toolStart = tool().worldPosition();
  controller = runtime().findBehaviour<ModelSceneController>();
  stampHolder =
      engine::ObjectRef(&runtime().instantiate(*holderTemplate, gameObject().worldPosition()));
}

void StrokeStep::onContact(engine::Collider& other) {
  // The tool's name picks the row, so one class can serve several tools, each with its own dot
  // name, brush sound choice and completion number. A tool with no row is ignored.
  const ContactRow* row = findRow(kind_.table, tool().name());
  if (!row) return;
  engine::GameObject& touched = other.gameObject();
  if (touched.name() != row->dot) return;
  if (kind_.tap == TapOrder::FirstInContact) giveTap();
  if (row->brushSound) playBrush();
  stamp(&touched);
  count(row->completion);
}

void StrokeStep::giveTap() {
  if (engine::Haptics* haptics = runtime().services().haptics) haptics->tap();
}

void StrokeStep::playBrush() {
  engine::AudioSource& sound = *controller->brushSound;
  // Steps share the controller's one sound, and starting it only when silent lets quick touches
  // run on under a single playing.
  if (!sound.isPlaying()) sound.play();
}

void StrokeStep::stamp(engine::GameObject* dot) {
  engine::ObjectRef touched(dot);
  // Switched off so that a later contact cannot stamp and count the same dot again.
  circleOf(*touched).setEnabled(false);
  engine::GameObject& copy = runtime().instantiate(*stampTemplate, touched->worldPosition());
  lastStamp = engine::ObjectRef(&copy);
  copy.setParent(&*stampHolder, true);
}

void StrokeStep::count(int completionNumber) {
  if (kind_.tap == TapOrder::BeforeCount) giveTap();
  ++touches;
  if (kind_.tap == TapOrder::AfterCount) giveTap();
  // The test is for equality, so with a completion number of 30 the 30th touch completes the step
  // and a 31st only raises the count.
  if (touches == completionNumber) complete();
}

void StrokeStep::complete() {
  runtime().destroy(*stampHolder);
  dotGroup().setActive(false);
  engine::GameObject& guide = childOf(*layer, kGuideChild);
  if (auto* pulse = guide.get<engine::AuthoredTween>()) pulse->pause();
  guide.setActive(false);
  // With the stamp holder gone, the layer has to be drawn without its mask to stay visible.
  if (auto* sprite = layer->get<engine::SpriteRenderer>())
    sprite->maskMode = engine::MaskMode::None;
  // Dragging has to end before the slide to the slot, or both would move the tool.
  if (auto* drag = tool().get<ToolDrag>()) runtime().destroy(*drag);
  runtime().tweens().moveLocal(tool(), onToolSide(tool(), kToolSlot), 1.0).onComplete(this, [this] {
    afterSlot();
  });
}

void StrokeStep::afterSlot() {
  const engine::Vec3 exit = onToolSide(tool(), {kToolExitX, toolStart.y, 0});
  runtime().tweens().moveLocal(tool(), exit, 1.0).onComplete(this, [this] { afterExit(); });
}

bool StrokeStep::nextStepExists() const {
  switch (kind_.next) {
    case NextStepTest::GroupAndLayer:
      return nextDots && nextLayer;
    case NextStepTest::GroupLayerAndTool:
      return nextDots && nextLayer && nextTool;
    case NextStepTest::LayerAndTool:
      return nextLayer && nextTool;
  }
  // The switch covers each NextStepTest value, so only a value outside the enum gets here, and it
  // ends the chain.
  return false;
}

void StrokeStep::afterExit() {
  if (nextStepExists() && !endedChain) {
    startNextStep();
    return;
  }
  endedChain = true;
  handOff();
  // A last step can still have a nextTool, which then slides in before this tool hides. Without
  // one the call returns at once, and whether this tool hides is up to the branch taken in
  // handOff().
  slideNextToolThenHide();
}

void StrokeStep::startNextStep() {
  nextTool->setActive(true);
  nextLayer->setActive(true);
  if (kind_.groups == DotGroups::Fields) {
    nextDots->setActive(true);
  } else {
    childOf(*nextLayer, kDotGroupChild).setActive(true);
  }
  slideNextToolThenHide();
}

// This tool hides only once the next has arrived. Counted from completion, it is in the slot at 1
// s and out at 2 s; the next tool is in place at 3 s.
void StrokeStep::slideNextToolThenHide() {
  if (!nextTool) return;
  runtime()
      .tweens()
      .moveLocal(*nextTool, onToolSide(*nextTool, kToolSlot), 1.0)
      .onComplete(this, [this] { hideTool(); });
}

void StrokeStep::hideTool() {
  tool().setActive(false);
}

void StrokeStep::handOff() {
  ModelSceneController& scene = *controller;
  auto enableLensTargets = [&scene] {
    engine::GameObject& targets = childOf(*scene.model, kLensTargetsChild);
    circleOf(childOf(targets, 0)).setEnabled(true);
    circleOf(childOf(targets, 1)).setEnabled(true);
  };
  switch (kind_.handOff) {
    case HandOff::Zoom:
      scene.zoomOut();
      if (scene.rightEyeCurrent) {
        auto& tweens = runtime().tweens();
        // The 1 s delay lets zoomOut() finish first, so the two do not pull on the model together;
        // the zoom onto the left eye then runs from 1 s to 3 s. Its x is 1.6738403 * 2.091, about
        // 3.5. rightEyeCurrent stays true until the controller's startLeftEye() runs.
        tweens.scale(*scene.model, engine::Vec3{kEyeZoom, kEyeZoom, kEyeZoom}, 2.0).delay(1.0);
        tweens.moveLocal(*scene.model, kLeftEyeZoomPosition, 2.0).delay(1.0);
        scene.nextButton->setActive(true);
        scene.skipButton->setActive(true);
      } else {
        scene.startOtherMakeup(ToolGroup::OtherMakeup);
        hideTool();
      }
      break;
    case HandOff::Reset:
      if (scene.rightEyeCurrent) {
        scene.startLeftEyeSoon();
      } else {
        scene.zoomOut();
        scene.startOtherMakeup(ToolGroup::OtherMakeup);
      }
      hideTool();
      break;
    case HandOff::Direct:
      scene.zoomOut();
      // Only the first tool comes from the left eye's group here; startOtherMakeup() still shows
      // the first other-makeup layer.
      scene.startOtherMakeup(ToolGroup::LeftEye);
      hideTool();
      break;
    case HandOff::Lens:
      // These are the circles a new lens meets in NewLens::onContact(), which turns each off again
      // once used.
      enableLensTargets();
      scene.lensTray->setActive(true);
      runtime().tweens().moveLocal(*scene.lensTray, kLensTrayPosition, 1.0);
      hideTool();
      break;
    case HandOff::Necklace:
      enableLensTargets();
      scene.necklace->setActive(true);
      invoke(kShowLensTrayMethod, 1.0);
      break;
  }
}

void StrokeStep::showLensTray() {
  ModelSceneController& scene = *controller;
  // The necklace was shown 1 s earlier. If it or a parent has been hidden since, the tray stays
  // away and this tool is not hidden.
  if (!scene.necklace->activeInHierarchy()) return;
  scene.lensTray->setActive(true);
  runtime().tweens().moveLocal(*scene.lensTray, kLensTrayPosition, 1.0);
  hideTool();
}

void StrokeStep::registerClasses(engine::ClassRegistry& registry) {
  using S = StrokeStep;
  for (const StrokeStepKind& kind : strokeStepKinds()) {
    // The factory keeps this pointer and each step it makes keeps a reference to the same kind, so
    // the storage behind strokeStepKinds() has to outlive both. Capturing the pointer by value
    // gives each class its own kind.
    const StrokeStepKind* k = &kind;
    auto c = registry.add<S>(std::string(kind.className), [k] { return std::make_unique<S>(*k); });
    c.field("currentObj", &S::layer).field("nextObj", &S::nextLayer);
    if (kind.groups == DotGroups::Fields)
      c.field("currentcol", &S::dots).field("nextcol", &S::nextDots);
    c.field("spritemask", &S::stampTemplate)
        .field("maskparent", &S::holderTemplate)
        .field("nexttool", &S::nextTool)
        .privateField("parentmask", &S::stampHolder)
        .privateField("storemask", &S::lastStamp)
        .privateField("num", &S::touches)
        .privateField("mg", &S::controller)
        .privateField("pos", &S::toolStart)
        .privateField("checkforleft", &S::endedChain);
    c.method(std::string(kind.stampMethod), &S::stamp).method("thechecker", &S::count);
    // Only the necklace hand-off calls this by name, so the other classes do without it.
    if (kind.handOff == HandOff::Necklace) c.method(kShowLensTrayMethod, &S::showLensTray);
  }
}

}  // namespace makeover
