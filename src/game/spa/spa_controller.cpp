/*
 * Runs the spa scene from its buttons: a model is picked, then three treatment steps on each of
 * two panels follow, then the foundation scene is loaded. A step's start method dims its button,
 * brings in its tool and arms the trigger areas or sprite masks it works on; stepDone ticks the
 * button and restores the next one on that panel. The steps share the object references filled in
 * through registerClass and use most of them without a null test, so the scene has to set them.
 */
#include "spa/spa_controller.hpp"

#include "flow/game_state.hpp"
#include "flow/glance.hpp"
#include "flow/loading_overlay.hpp"
#include "flow/scene_plan.hpp"
#include "flow/tool_side.hpp"
#include "makeup/core/children.hpp"
#include "platform/authored_tween.hpp"
#include "platform/class_registry.hpp"
#include "platform/collider.hpp"
#include "platform/runtime.hpp"
#include "platform/sprite_renderer.hpp"
#include "platform/ui.hpp"
#include "services/advert_facade.hpp"
#include "spa/spa_layout.hpp"
#include "spa/spa_tool_drag.hpp"

namespace makeover {

namespace {

// The two colours differ only in alpha, so a dimmed button keeps its tint and just turns fainter.
constexpr engine::Color kDimmed{1, 1, 1, 0.7f};
constexpr engine::Color kReady{1, 1, 1, 1};
constexpr double kLeaveSeconds = 2.0;

void setButton(engine::GameObject& button, engine::Color colour, bool interactable) {
  button.require<engine::UiImage>("interface image").color = colour;
  button.require<engine::Button>("button").interactable = interactable;
}

void playAuthoredTween(engine::GameObject& o) {
  o.require<engine::AuthoredTween>("authored tween").play();
}

}  // namespace

void SpaController::onCreate() {
  // Announces the scale that startEyebrows later tweens the model to. Both read the same constant,
  // and a larger zoom used elsewhere would have to be announced here too.
  if (engine::GameObject* zoomed = spaModel.get())
    runtime().setGreatestZoom(*zoomed, spa_layout::kEyebrowZoom);
}

engine::ParticleEffect& SpaController::effectOn(engine::GameObject& o) {
  return o.require<engine::ParticleEffect>("particle effect");
}

void SpaController::dim(engine::GameObject& button) {
  setButton(button, kDimmed, false);
}

void SpaController::restore(engine::GameObject& button) {
  setButton(button, kReady, true);
}

void SpaController::stepDone(engine::GameObject& panel, std::size_t index) {
  // The index is the button's child position in the panel, so the order of children is the order
  // of steps: finishing step 0 ticks child 0 and restores child 1. When there is no next child,
  // only the tick is shown.
  childOf(childOf(panel, index), spa_layout::kStepTickChild).setActive(true);
  if (engine::GameObject* next = panel.child(index + 1)) restore(*next);
}

void SpaController::pressStepButton(engine::GameObject& panel, std::size_t index) {
  click->play();
  // Dimming also makes the button non-interactable, so a step cannot be started twice by pressing
  // again.
  dim(childOf(panel, index));
}

void SpaController::makeDraggable(engine::GameObject& tool) {
  tool.add<SpaToolDrag>();
}

void SpaController::pickModel(int model) {
  click->play();
  GameState::instance().chosenModel = model;
  // KeptPick tests this flag before it reads chosenModel, so the two are set together at each
  // pick.
  GameState::instance().modelPicked = true;
  showPick(model);
}

void SpaController::showPick(int model) {
  // Every mark is cleared before one is set, so at most one figure is marked. With 4 marks, model
  // 3 marks the last one, while 4 or -1 leaves all of them off.
  for (const engine::ObjectRef& mark : figureMarks) {
    if (mark) mark->setActive(false);
  }
  // A pick the scene has no mark for marks nothing.
  if (model >= 0 && static_cast<std::size_t>(model) < figureMarks.size()) {
    if (const engine::ObjectRef& mark = figureMarks[static_cast<std::size_t>(model)]) {
      mark->setActive(true);
    }
  }
  // Shown even when no figure could be marked, so the child can still go on.
  playButton->setActive(true);
}

void SpaController::play() {
  click->play();
  // The selection screen is hidden before the advert is requested, so the spa is already in place
  // whether or not an advert shows.
  selectionScreen->setActive(false);
  AdvertFacade::instance(runtime()).showInterstitial();
}

void SpaController::startCracks() {
  pressStepButton(*firstPanel, 0);
  crackTool->setActive(true);
  makeMyFaceCleanVoice->play();
}

void SpaController::startPimples() {
  pressStepButton(*firstPanel, 1);
  firstPimpleTool->setActive(true);
  runtime().tweens().moveLocal(*firstPimpleTool,
                               onToolSide(*firstPimpleTool, spa_layout::kPimpleToolSlot), 1.0);
  // The pimples are armed at once, without waiting for the tool's one-second slide.
  for (engine::GameObject* pimple : bigPimples->children()) {
    pimple->require<engine::CircleCollider>("circle trigger area").setEnabled(true);
    // The bound is included: the halo child is switched on together with all the children before
    // it.
    for (std::size_t part = 0; part <= spa_layout::kPimpleHaloChild; ++part)
      childOf(*pimple, part).setActive(true);
  }
}

void SpaController::startEyebrows() {
  pressStepButton(*firstPanel, 2);
  // The steps are chained by completion: 2 seconds of zoom, then 1 second of sliding, then the
  // drag is added. The trimmer can therefore be dragged about 3 seconds after the press, once its
  // slide is over.
  runtime().tweens().scale(*spaModel, spa_layout::kEyebrowZoom, 2.0).onComplete(this, [this] {
    trimmer->setActive(true);
    runtime()
        .tweens()
        .moveLocalX(*trimmer, onToolSideX(*trimmer, spa_layout::kTrimmerSlotX), 1.0)
        .onComplete(this, [this] { makeDraggable(*trimmer); });
  });
  // The hairs are armed at once, while the model zooms and the trimmer slides in.
  for (engine::GameObject* hair : strayBrowHairs->children()) {
    hair->require<engine::BoxCollider>("box trigger area").setEnabled(true);
  }
}

void SpaController::showSecondPanel() {
  firstPanel->setActive(false);
  secondPanel->setActive(true);
  playAuthoredTween(*secondPanel);
}

// Uses the same trimmer and slot as the eyebrow step but has no zoom to wait for, so the slide
// starts at once and the drag follows after 1 second.
void SpaController::startUpperLip() {
  click->play();
  trimmer->setActive(true);
  runtime()
      .tweens()
      .moveLocalX(*trimmer, onToolSideX(*trimmer, spa_layout::kTrimmerSlotX), 1.0)
      .onComplete(this, [this] { makeDraggable(*trimmer); });
  for (engine::GameObject* dot : upperLipDots->children()) {
    dot->require<engine::CircleCollider>("circle trigger area").setEnabled(true);
  }
  // The hair shows except under stamps, so every stamp trims it away.
  upperLipHair->require<engine::SpriteRenderer>("sprite").maskMode = engine::MaskMode::Outside;
  dim(childOf(*secondPanel, 0));
}

void SpaController::startLips() {
  pressStepButton(*secondPanel, 1);
  lipBottle->setActive(true);
  lipDots->setActive(true);
  runtime().tweens().moveLocal(*lipBottle, onToolSide(*lipBottle, spa_layout::kLipBottleSlot), 1.0);
  // Added straight away, while the bottle is still sliding in; the trimmer gets its drag only when
  // its slide ends.
  makeDraggable(*lipBottle);
  neatLips->setActive(true);
  // The neat lips appear only where stamps lie.
  for (engine::GameObject* part : neatLips->children()) {
    part->require<engine::SpriteRenderer>("sprite").maskMode = engine::MaskMode::Inside;
  }
}

void SpaController::startFaceMask() {
  pressStepButton(*secondPanel, 2);
  maskTool->setActive(true);
  runtime().tweens().moveLocal(*maskTool, onToolSide(*maskTool, spa_layout::kMaskToolSlot), 1.0);
  makeDraggable(*maskTool);
  maskDots->setActive(true);
  blackMask->setActive(true);
  // Requested last, when the tool, the dots and the mask are already set up, so the step does not
  // depend on whether an advert shows.
  AdvertFacade::instance(runtime()).showInterstitial();
}

void SpaController::glance() {
  // The namespace is spelled out because the member of the same name hides the free function
  // inside this class.
  makeover::glance(*this, *eyes, spa_layout::kEyesRest, spa_layout::kGlance);
}

void SpaController::leaveForFoundation() {
  // The overlay gets its fill time and the scene to load in one call, so nothing here has to wait
  // for the fill to end.
  fillOverlayThenLoad(*this, *loading, *loadingFill, kLeaveSeconds, scenes::kFoundation);
}

void SpaController::registerClass(engine::ClassRegistry& registry) {
  using C = SpaController;
  // The quoted names are the ones the registry knows these members by. A C++ member can be renamed
  // freely, but a changed string no longer matches a scene that uses the old one.
  registry.add<C>("manager")
      .field("SPAmodle", &C::spaModel)
      .field("Panel1", &C::firstPanel)
      .field("Panel2", &C::secondPanel)
      .field("cracktool", &C::crackTool)
      .field("pimpletool", &C::firstPimpleTool)
      .field("pimpletool2", &C::secondPimpleTool)
      .field("eyebrowtrimmer", &C::trimmer)
      .field("fullliptool", &C::lipBottle)
      .field("liptool", &C::lipApplicator)
      .field("masktool", &C::maskTool)
      .field("openlipbottle", &C::openBottlePicture)
      .field("cracksobj", &C::crackedSkin)
      .field("bigpimplesmain", &C::bigPimples)
      .field("eyebrowParent", &C::strayBrowHairs)
      .field("uperlip", &C::upperLipHair)
      .field("cracklips", &C::crackedLips)
      .field("neatlips", &C::neatLips)
      .field("blackmask", &C::blackMask)
      .field("blackmaskINcanvas", &C::maskFinish)
      .field("spots", &C::spots)
      .field("pinkdust", &C::pinkDust)
      .field("smallpimples", &C::smallPimples)
      .field("colparents", &C::crackDots)
      .field("uperlipcol", &C::upperLipDots)
      .field("lispcol", &C::lipDots)
      .field("facecol", &C::maskDots)
      .field("electricspark", &C::sparks)
      .field("hair", &C::trimmedHair)
      .field("clickbtn", &C::click)
      .field("crackssound", &C::crackSound)
      .field("pimplepop", &C::popSound)
      .field("trimmersound", &C::trimmerSound)
      .field("makemyfaceclean", &C::makeMyFaceCleanVoice)
      .field("pimplesgone", &C::pimplesGoneVoice)
      .field("naturalfacemask", &C::naturalFaceMaskVoice)
      .field("ireallyneedthat", &C::iReallyNeedThatVoice)
      .field("allmodels", &C::figureMarks)
      .field("playobj", &C::playButton)
      .field("selectionscreen", &C::selectionScreen)
      .field("eyeballs", &C::eyes)
      .field("loading", &C::loading)
      .field("loadingFill", &C::loadingFill)
      .method("selection", &C::pickModel)
      .method("playbtn", &C::play)
      .method("FirstBtn", &C::startCracks)
      .method("SecBTN", &C::startPimples)
      .method("thirdBTN", &C::startEyebrows)
      .method("newpanel", &C::showSecondPanel)
      .method("panel2BTN1", &C::startUpperLip)
      .method("panel2BTN2", &C::startLips)
      .method("panel2BTN3", &C::startFaceMask)
      .method("gotofoundationscene", &C::leaveForFoundation)
      .method("moveeyeballs", &C::glance);
}

}  // namespace makeover
