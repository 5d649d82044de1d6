/*
 * Moves a makeup scene along between its stroke chains: zooms made by scaling and shifting the
 * model, the change from right eye to left eye to other makeup, then hair, dress and background.
 * Stroke steps call in here when a chain ends and read rightEyeCurrent to tell which eye that was.
 * After the right eye, next starts the left eye's chain, while an earned reward shows that eye
 * finished at once. Tweens, a named delayed call and one coroutine do the timing, and lookChosenAt
 * links a waiting advert to the choice that asked for it.
 */
#include "makeup/core/model_scene_controller.hpp"

#include "flow/tool_side.hpp"
#include "makeup/core/children.hpp"
#include "platform/authored_tween.hpp"
#include "platform/class_registry.hpp"
#include "platform/runtime.hpp"
#include "platform/sprite_renderer.hpp"
#include "services/advert_facade.hpp"

namespace makeover {

namespace {

// Called by name after a delay, so registered under this name too.
constexpr const char* kStartLeftEyeMethod = "leftzoom";

void playTween(engine::GameObject& o) {
  if (auto* t = o.get<engine::AuthoredTween>()) t->play();
}
}  // namespace

engine::GameObject& ModelSceneController::toolGroup(ToolGroup group) const {
  return childOf(*toolGroups, toolGroupIndex(group));
}

void ModelSceneController::onSetup() {
  if (playsFirstToolTween) playTween(childOf(toolGroup(ToolGroup::RightEye), 0));
  AdvertFacade::instance(runtime()).showInterstitial();
}

void ModelSceneController::zoomOntoRightEye() {
  // Stated as the zoom begins, not before: the pictures it enlarges are made again at their
  // full sizes while it runs (each shown as it was until then), so a scene that has not zoomed
  // yet holds only what it shows.
  runtime().setGreatestZoom(*model, kEyeZoom);
  // Scale and move need the same 2 s, or the eye drifts off centre on arrival. The target is the
  // eye's centre times the zoom, negated: 1.4347202 * 2.091 gives x of about -3, and 0.9325681 *
  // 2.091 gives y of about -1.95.
  runtime().tweens().scale(*model, engine::Vec3{kEyeZoom, kEyeZoom, kEyeZoom}, 2.0);
  runtime().tweens().moveLocal(*model, kRightEyeZoomPosition, 2.0);
}

void ModelSceneController::startLeftEyeSoon() {
  invoke(kStartLeftEyeMethod, 1.0);
}

void ModelSceneController::startLeftEye() {
  engine::GameObject& tool = childOf(toolGroup(ToolGroup::LeftEye), 0);
  tool.setActive(true);
  childOf(*leftEyeLayers, 0).setActive(true);
  playTween(tool);
  // From here on the Zoom and Reset hand-offs in StrokeStep take their left-eye branch, which goes
  // on to the other makeup.
  rightEyeCurrent = false;
}

void ModelSceneController::zoomOut() {
  runtime().tweens().scale(*model, engine::Vec3{1, 1, 1}, 1.0);
  runtime().tweens().moveLocal(*model, {0, 0, 0}, 1.0);
}

void ModelSceneController::startOtherMakeup(ToolGroup group) {
  engine::GameObject& first = childOf(toolGroup(group), 0);
  first.setActive(true);
  // Callers start zoomOut() just before this, so the 1 s delay holds the tool back until the model
  // is at rest; it then slides in from 1 s to 2 s.
  runtime().tweens().moveLocal(first, onToolSide(first, kToolSlot), 1.0).delay(1.0);
  childOf(*otherMakeupLayers, 0).setActive(true);
}

void ModelSceneController::nextAfterRightEye() {
  nextButton->setActive(false);
  skipButton->setActive(false);
  startLeftEyeSoon();
  lastChildOf(toolGroup(ToolGroup::OtherMakeup)).setActive(false);
  AdvertFacade::instance(runtime()).showInterstitial();
}

void ModelSceneController::skipWithRewardedAdvert() {
  engine::Advertising* ads = runtime().services().ads;
  if (!ads) return;  // without advertising there is no reward: next stays the way on
  // The advert ends at some later time and the callback holds this, so it is passed through
  // whileAlive. Both buttons stay up until a reward is earned.
  ads->showRewarded(
      whileAlive("rewardedAdvertEnded", [this](bool earned) { rewardedAdvertEnded(earned); }));
}

void ModelSceneController::rewardedAdvertEnded(bool earned) {
  if (!earned) return;
  nextButton->setActive(false);
  skipButton->setActive(false);
  // Leaves each left-eye layer as StrokeStep::complete() would: unmasked, with guide and dots
  // hidden. The loop walks its own copy of the child list, and a layer lacking either child is
  // accepted.
  for (engine::GameObject* layer : std::vector<engine::GameObject*>(leftEyeLayers->children())) {
    layer->setActive(true);
    if (auto* sprite = layer->get<engine::SpriteRenderer>())
      sprite->maskMode = engine::MaskMode::None;
    if (engine::GameObject* guide = layer->child(kGuideChild)) guide->setActive(false);
    if (engine::GameObject* dots = layer->child(kDotGroupChild)) dots->setActive(false);
  }
  // The zoom out wins over a zoom onto the left eye still waiting or running.
  runtime().tweens().cancel(*model);
  // Has to follow the cancel, which would otherwise stop these new tweens on the model too.
  zoomOut();
  startOtherMakeup(ToolGroup::OtherMakeup);
  lastChildOf(toolGroup(ToolGroup::OtherMakeup)).setActive(false);
}

void ModelSceneController::chooseHair(engine::GameObject* hair) {
  lookChosenAt = runtime().time();
  startSequence(interstitialOnceTheLookHasShown());
  engine::ObjectRef chosen(hair);
  childOf(*chosen, 0).setActive(false);
  if (auto* sprite = chosen->get<engine::SpriteRenderer>()) sprite->drawn = true;
  // The buttons change over in turn: the hair button shrinks for 1 s, the dress button then grows
  // for 0.7 s, and only at 1.7 s is the hair button switched off.
  runtime().tweens().scale(*hairButton, 0.0f, 1.0).onComplete(this, [this] {
    dressButton->setActive(true);
    runtime().tweens().scale(*dressButton, 1.0f, 0.7).onComplete(this, [this] {
      hairButton->setActive(false);
    });
  });
}

// Keeps its own copy of the choice time and compares it after the wait. With hair chosen at 10 s
// and again at 12 s, the first run wakes at 13 s, finds 12 instead of 10 and shows nothing; the
// second wakes at 15 s and asks for the advert.
engine::Sequence ModelSceneController::interstitialOnceTheLookHasShown() {
  const double chosenAt = lookChosenAt;
  co_await engine::wait(kLookShownBeforeAdvert);
  // A newer choice since: its look is the one on screen now, and no advert may cover it.
  if (lookChosenAt == chosenAt) AdvertFacade::instance(runtime()).showInterstitial();
}

void ModelSceneController::chooseDress(engine::GameObject* dress) {
  // A dress choice starts no advert of its own, but the new time drops one still waiting from a
  // hair choice.
  lookChosenAt = runtime().time();
  engine::ObjectRef chosen(dress);
  childOf(*chosen, 0).setActive(false);
  if (auto* sprite = chosen->get<engine::SpriteRenderer>()) sprite->drawn = true;
  runtime().log().write(dressButton->name());
  runtime().tweens().scale(*dressButton, 0.1f, 1.0).onComplete(this, [this] {
    if (auto* sprite = background->get<engine::SpriteRenderer>())
      sprite->image = finishedBackground;
    dressButton->setActive(false);
    doneButton->setActive(true);
  });
}

// The strings are separate from the C++ names, so a member can be renamed here as long as its
// string stays the same. zoomOut() and startOtherMakeup() have no string and are reached from C++
// only.
void ModelSceneController::registerClass(engine::ClassRegistry& registry) {
  using M = ModelSceneController;
  registry.add<M>("modleonemanager")
      .field("modle", &M::model)
      .field("righteyemakeup", &M::rightEyeLayers)
      .field("lefteyemakeup", &M::leftEyeLayers)
      .field("othermakeup", &M::otherMakeupLayers)
      .field("tools", &M::toolGroups)
      .field("lens", &M::lensTray)
      .privateField("number", &M::lensesPlaced)
      .field("hairbtn", &M::hairButton)
      .field("dressbtn", &M::dressButton)
      .field("bg", &M::background)
      .field("newbg", &M::finishedBackground)
      .field("donebtn", &M::doneButton)
      .field("check", &M::playsFirstToolTween)
      .field("bursh", &M::brushSound)
      .field("necklace", &M::necklace)
      .field("nextbtn", &M::nextButton)
      .field("skipbtn", &M::skipButton)
      .privateField("done", &M::rightEyeCurrent)
      .method("zoomRight", &M::zoomOntoRightEye)
      .method("Resetzoom", &M::startLeftEyeSoon)
      .method(kStartLeftEyeMethod, &M::startLeftEye)
      .method("hairbtnfunc", &M::chooseHair)
      .method("dressbtnfunc", &M::chooseDress)
      .method("nextbtnAfterRight", &M::nextAfterRightEye)
      .method("skipwithad", &M::skipWithRewardedAdvert);
}

}  // namespace makeover
