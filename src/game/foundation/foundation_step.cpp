/*
 * Carries each foundation tool from its first touch to the entry of the next one. `onContact`
 * sorts touches by the step that the tags give: the bottle's go to `dabCream`, the brushes' to
 * `brushTouch`, and both count in `touches`. When the count reaches the figure in `kSteps`, a
 * finish method plays the praise and parks the tool. From there the completions of the tweens
 * drive the sequence, so the next tool comes in only after the used one has reached its parking
 * place.
 */
#include "foundation/foundation_step.hpp"

#include <string>

#include "flow/game_state.hpp"
#include "flow/loading_overlay.hpp"
#include "flow/scene_buttons.hpp"
#include "flow/scene_plan.hpp"
#include "flow/tool_side.hpp"
#include "foundation/foundation_places.hpp"
#include "foundation/foundation_sounds.hpp"
#include "makeup/core/children.hpp"
#include "makeup/core/tool_drag.hpp"
#include "platform/audio_source.hpp"
#include "platform/class_registry.hpp"
#include "platform/collider.hpp"
#include "platform/runtime.hpp"
#include "platform/sprite_renderer.hpp"

namespace makeover {

namespace {

using foundation::StepKind;

// Parking, going back and entering all take this long, so a change of tools lasts two seconds: one
// to park, one in which the next tool enters.
constexpr double kMoveSeconds = 1.0;
constexpr double kOverlayFillSeconds = 1.5;

engine::CircleCollider& circleOf(engine::GameObject& o) {
  return o.require<engine::CircleCollider>("circle trigger area");
}

// A stroke meets many dots in quick succession; a sound already playing runs on instead of
// starting over at each one.
void startUnlessPlaying(engine::AudioSource& sound) {
  if (!sound.isPlaying()) sound.play();
}

}  // namespace

engine::GameObject& FoundationStep::tool() const {
  return toolHolding(gameObject());
}

std::optional<StepKind> FoundationStep::step() const {
  const engine::GameObject* parent = gameObject().parent();
  // A contour brush's tip matches the third row through its parent's tag, "contourBursh"; the
  // blending brush matches the second through its own. Without a parent, `tagged` is null for the
  // Tool rows and they are passed over.
  for (const foundation::StepInfo& s : foundation::kSteps) {
    const engine::GameObject* tagged =
        s.taggedObject == foundation::TaggedObject::Tool ? parent : &gameObject();
    if (tagged && tagged->tag() == s.toolTag) return s.kind;
  }
  return std::nullopt;
}

void FoundationStep::onSetup() {
  // The blending brush touches with the box at its head; every other tool with its tip's circle.
  if (step() == StepKind::BlendingBrush) {
    fitTipToFingers(gameObject().get<engine::BoxCollider>());
  } else {
    fitTipToFingers(gameObject().get<engine::CircleCollider>());
  }
  sharedButtons = runtime().findBehaviour<SceneButtons>();
  sounds = runtime().findBehaviour<FoundationSounds>();
  startPosition = gameObject().worldPosition();
  if (stampHolderTemplate) {
    // One holder gathers all of the step's stamps, so that `showLayerWhole` has a single object to
    // destroy.
    stampHolder = engine::ObjectRef(
        &runtime().instantiate(*stampHolderTemplate, gameObject().worldPosition()));
  }
}

void FoundationStep::onContact(engine::Collider& other) {
  const std::optional<StepKind> kind = step();
  // With no matching tag there is no row to count against, so every touch is ignored.
  if (!kind) return;
  engine::GameObject& touched = other.gameObject();
  const std::string& tag = touched.tag();
  if (*kind == StepKind::Bottle) {
    if (tag == foundation::stepInfo(StepKind::Bottle).touchedTag) dabCream(touched);
    return;
  }
  // The blending brush wipes away a cream spot that the bottle left undabbed.
  if (*kind == StepKind::BlendingBrush &&
      tag == foundation::stepInfo(StepKind::Bottle).touchedTag) {
    // A wiped spot adds nothing to `touches`: the blending brush's 162 counts only dots tagged
    // "foundation".
    touched.setActive(false);
    return;
  }
  if (tag == foundation::stepInfo(*kind).touchedTag) brushTouch(*kind, touched);
}

void FoundationStep::dabCream(engine::GameObject& spot) {
  if (engine::Haptics* haptics = runtime().services().haptics) haptics->tap();
  startUnlessPlaying(*sounds->creamDab);
  ++touches;
  spot.require<engine::SpriteRenderer>("sprite").drawn = true;
  // With its circle off, a dabbed spot can't be counted a second time.
  circleOf(spot).setEnabled(false);
  childOf(spot, 0).setActive(false);
  runtime().log().write(std::to_string(touches));
  // The test is for equality, so only the fifth dab finishes the step; a sixth would raise the
  // count past it without starting the finish again.
  if (touches == foundation::stepInfo(StepKind::Bottle).completion) finishBottle();
}

void FoundationStep::brushTouch(StepKind kind, engine::GameObject& dot) {
  if (engine::Haptics* haptics = runtime().services().haptics) haptics->tap();
  startUnlessPlaying(kind == StepKind::BlendingBrush ? *sounds->blending : *sounds->brushing);
  // Stamping comes before the test because it raises `touches`: the contour brush's 67th dot takes
  // the count from 66 to 67, and that same touch finishes the step.
  stamp(dot);
  if (touches < foundation::stepInfo(kind).completion) return;
  switch (kind) {
    case StepKind::BlendingBrush:
      return finishBlendingBrush(dot);
    case StepKind::Contour:
    case StepKind::Highlighter:
      return finishContourOrHighlighter(kind);
    case StepKind::BlushOn:
      return finishBlushOn();
    // `onContact` sends the bottle to `dabCream` and returns, so this case only completes the
    // switch.
    case StepKind::Bottle:
      return;
  }
}

void FoundationStep::stamp(engine::GameObject& dot) {
  circleOf(dot).setEnabled(false);
  ++touches;
  engine::GameObject& copy = runtime().instantiate(*stampTemplate, dot.worldPosition());
  lastStamp = engine::ObjectRef(&copy);
  copy.setParent(&*stampHolder, true);
}

// Dots that the brush missed leave no gaps, since the layer no longer needs a mask to show.
// `stamp` parents its copies to the holder destroyed here, so no dot may be stamped afterwards.
void FoundationStep::showLayerWhole() {
  runtime().destroy(*stampHolder);
  layer->require<engine::SpriteRenderer>("sprite").maskMode = engine::MaskMode::None;
}

void FoundationStep::finishBottle() {
  sounds->greatVoice->play();
  sounds->glance();
  engine::GameObject& bottle = tool();
  // The drag goes before the tween starts, so that the finger and the tween don't both place the
  // bottle.
  if (auto* drag = bottle.get<ToolDrag>()) runtime().destroy(*drag);
  parkThen(bottle, [this] {
    bringInNextTool(false, foundation::kLowEntryPosition).onComplete(this, [this] {
      // The blending brush takes the finger and touches the skin only once it is in place.
      engine::GameObject& brush = *nextTool;
      brush.add<ToolDrag>();
      brush.require<engine::BoxCollider>("box collider").trigger = true;
      // For the bottle, `layer` is the group of blending dots, so this turns on the circles that
      // the brush has to touch.
      for (engine::GameObject* dot : layer->children()) circleOf(*dot).setEnabled(true);
      tool().setActive(false);
    });
  });
}

void FoundationStep::finishBlendingBrush(engine::GameObject& touchedDot) {
  sounds->glance();
  sounds->coolVoice->play();
  dots->setActive(false);
  if (engine::GameObject* group = touchedDot.parent()) group->setActive(false);
  // The blending brush carries this component itself, so the box, the drag and the parking concern
  // this object and not its parent, as they do in the other steps.
  engine::GameObject& brush = gameObject();
  brush.require<engine::BoxCollider>("box trigger area").setEnabled(false);
  if (auto* drag = brush.get<ToolDrag>()) runtime().destroy(*drag);
  showLayerWhole();
  sounds->creamSpots->setActive(false);
  parkThen(brush, [this] {
    gameObject().setActive(false);
    bringInNextTool(true, foundation::kLowEntryPosition);
  });
}

void FoundationStep::finishContourOrHighlighter(StepKind kind) {
  if (kind == StepKind::Contour) {
    sounds->likeItVoice->play();
    sounds->glance();
  } else {
    sounds->glance();
    sounds->greatVoice->play();
  }
  dots->setActive(false);
  if (auto* drag = tool().get<ToolDrag>()) runtime().destroy(*drag);
  finishAndBringInNextTool();
}

// A call through the registered name "afterwork" gets only what is done here: the voice line, the
// glance, the dots and the drag are dealt with in `finishContourOrHighlighter` beforehand.
void FoundationStep::finishAndBringInNextTool() {
  circleOf(gameObject()).setEnabled(false);
  showLayerWhole();
  parkThen(tool(), [this] {
    bringInNextTool(true, foundation::kHighEntryPosition).onComplete(this, [this] {
      tool().setActive(false);
    });
  });
}

void FoundationStep::finishBlushOn() {
  sounds->glance();
  sounds->likeItVoice->play();
  dots->setActive(false);
  circleOf(gameObject()).setEnabled(false);
  showLayerWhole();
  // The brush keeps its drag behaviour: nothing comes after it in this scene.
  parkThen(tool(), [this] {
    tool().setActive(false);
    SceneButtons& buttons = *sharedButtons;
    fillOverlayThenLoad(*this, *buttons.overlay, *buttons.overlayFill, kOverlayFillSeconds,
                        scenes::modelScene(GameState::instance().chosenModel));
  });
}

void FoundationStep::parkThen(engine::GameObject& used, std::function<void()> then) {
  // `used` is this object or its parent, so it lives as long as this step does.
  runtime()
      .tweens()
      .moveLocal(used, onToolSide(used, foundation::kParkPosition), kMoveSeconds)
      .onComplete(this, [this, &used, then = std::move(then)] {
        // `then` runs as soon as this move has been started, not when it ends, so the next tool
        // enters in the same second in which the used one goes back.
        runtime().tweens().moveLocal(used, startPosition, kMoveSeconds);
        then();
      });
}

engine::TweenHandle FoundationStep::bringInNextTool(bool withLayer, engine::Vec3 entry) {
  // The tool is shown before `onToolSide` is asked for its place, because a ToolSide mirrors its
  // tool only when it first shows; asked earlier, it would give the right hand's place to a
  // left-handed tool.
  nextTool->setActive(true);
  if (withLayer) nextLayer->setActive(true);
  nextDots->setActive(true);
  return runtime().tweens().moveLocal(*nextTool, onToolSide(*nextTool, entry), kMoveSeconds);
}

void FoundationStep::registerClass(engine::ClassRegistry& registry) {
  using S = FoundationStep;
  // The strings are the names by which scene data reaches these members; they differ from the C++
  // names and must stay as they are when a member is renamed.
  registry.add<S>("Foundationstep")
      .field("makeupOBJ", &S::layer)
      .field("nextTool", &S::nextTool)
      .field("nextmakeupobj", &S::nextLayer)
      .field("nextcol", &S::nextDots)
      .field("col", &S::dots)
      .field("indication", &S::indication)
      .privateField("ui", &S::sharedButtons)
      .privateField("storemask", &S::lastStamp)
      .privateField("parentmask", &S::stampHolder)
      .field("maskparent", &S::stampHolderTemplate)
      .field("spritemask", &S::stampTemplate)
      .privateField("so", &S::sounds)
      .privateField("pos", &S::startPosition)
      .privateField("num", &S::touches)
      .method("afterwork", &S::finishAndBringInNextTool);
}

}  // namespace makeover
