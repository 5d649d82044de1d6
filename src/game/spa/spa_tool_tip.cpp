/*
 * Turns each contact of a tool's tip into one unit of work on the face and ends the step once
 * enough units are counted. onContact chooses a handler from the tags of the tool and of the
 * touched object. The stamping handlers share stampDot, which counts and tells them when the last
 * dot is taken; brow hairs and pimples raise the same count themselves. Set-up has to run first,
 * because the handlers rely on the controller and the tool's home it stores. Finished steps report
 * to their button panel through SpaController::stepDone.
 */
#include "spa/spa_tool_tip.hpp"

#include "flow/tool_side.hpp"
#include "makeup/core/children.hpp"
#include "platform/authored_tween.hpp"
#include "platform/class_registry.hpp"
#include "platform/collider.hpp"
#include "platform/physics_body.hpp"
#include "platform/runtime.hpp"
#include "platform/sprite_renderer.hpp"
#include "spa/spa_controller.hpp"
#include "spa/spa_layout.hpp"
#include "spa/spa_tags.hpp"
#include "spa/spa_tool_drag.hpp"

namespace makeover {

namespace {

using spa_layout::kCrackDots;
using spa_layout::kLipDots;
using spa_layout::kMaskDots;
using spa_layout::kSqueezeSeconds;
using spa_layout::kStrayBrowHairs;
using spa_layout::kUpperLipDots;
constexpr float kSqueezeVibrationIntensity = 0.1f;
constexpr float kSqueezeVibrationSharpness = 0.5f;

// A platform may have no haptics: the tools then work without being felt.
void tap(engine::Runtime& r) {
  if (engine::Haptics* haptics = r.services().haptics) haptics->tap();
}

void disableCircle(engine::GameObject& o) {
  o.require<engine::CircleCollider>("circle trigger area").setEnabled(false);
}

}  // namespace

// The tag and the drag belong to the tool, while the trigger area belongs to the tip, so handlers
// go through here whenever they read, move or hide the tool.
engine::GameObject& SpaToolTip::tool() const {
  return toolHolding(gameObject());
}

// A tool without a drag is left as it is. The endings call this before they slide the tool, so
// that the player's pointer and the slide do not both set its position.
void SpaToolTip::destroyToolDrag() {
  if (auto* drag = tool().get<SpaToolDrag>()) runtime().destroy(*drag);
}

void SpaToolTip::onSetup() {
  fitTipToFingers(gameObject().get<engine::CircleCollider>());
  controller = runtime().findBehaviour<SpaController>();
  toolHome = tool().worldPosition();
  if (holderTemplate) makeStampHolder();
}

void SpaToolTip::makeStampHolder() {
  stampHolder =
      engine::ObjectRef(&runtime().instantiate(*holderTemplate, gameObject().worldPosition()));
}

// The circle goes off before the count rises, so a dot is counted once however often the tip
// crosses it again. With 135 crack dots, the 134th call returns false; the 135th makes the model
// glance and returns true, and the caller then runs its ending.
bool SpaToolTip::stampDot(engine::GameObject& dot, int stepDots) {
  tap(runtime());
  disableCircle(dot);
  ++count;
  engine::GameObject& copy = runtime().instantiate(*stampTemplate, dot.worldPosition());
  lastStamp = engine::ObjectRef(&copy);
  copy.setParent(&*stampHolder, true);
  if (count < stepDots) return false;
  controller->glance();
  return true;
}

void SpaToolTip::onContact(engine::Collider& other) {
  using namespace spa_tags;
  // Without a drag there is no sliding back to check, so the contact goes through.
  if (const auto* drag = tool().get<SpaToolDrag>(); drag && drag->slidingBack()) return;
  const std::string& toolTag = tool().tag();
  engine::GameObject& touched = other.gameObject();
  const std::string& touchedTag = touched.tag();
  if (toolTag == kCrackTool) {
    if (touchedTag == kCrackDot) cleanCrack(touched);
  } else if (toolTag == kFirstPimpleTool || toolTag == kSecondPimpleTool) {
    // Stored before the squeeze starts, because squeezePimple and later endSqueeze choose their
    // branch by it.
    pimpleTool = toolTag == kFirstPimpleTool ? 1 : 2;
    if (touchedTag == kBigPimple) squeezePimple(touched);
  } else if (toolTag == kTrimmer) {
    if (touchedTag == kStrayBrowHair) cutBrowHair(touched);
    if (touchedTag == kUpperLipDot) trimUpperLip(touched);
  } else if (toolTag == kLipApplicator) {
    if (touchedTag == kLipDot) stampLips(touched);
  } else if (toolTag == kMaskTool) {
    if (touchedTag == kMaskDot) stampFaceMask(touched);
  }
}

// Every dot starts the sparks, and the last one pauses and hides them along with the cracked skin.
// The pimple button becomes ready only when the tool has finished its 1 s slide and is hidden.
void SpaToolTip::cleanCrack(engine::GameObject& dot) {
  SpaController& spa = *controller;
  SpaController::effectOn(*spa.sparks).play();
  if (!stampDot(dot, kCrackDots)) return;
  spa.crackedSkin->setActive(false);
  SpaController::effectOn(*spa.sparks).pause();
  spa.sparks->setActive(false);
  spa.crackDots->setActive(false);
  runtime().destroy(*stampHolder);
  spa.crackSound->pause();
  destroyToolDrag();
  runtime().tweens().moveLocal(tool(), toolHome, 1.0).onComplete(this, [this] {
    tool().setActive(false);
    SpaController::stepDone(*controller->firstPanel, 0);
  });
}

void SpaToolTip::squeezePimple(engine::GameObject& pimple) {
  // One squeeze at a time: while one runs the tool is frozen, and a second pimple touched at
  // that moment (the tip crossing two in one stroke) is left as it is, to be squeezed later.
  if (squeezing) return;
  SpaController& spa = *controller;
  spa.popSound->play();
  if (engine::Haptics* haptics = runtime().services().haptics) {
    haptics->vibrate(kSqueezeVibrationIntensity, kSqueezeVibrationSharpness, kSqueezeSeconds);
  }
  auto* drag = runtime().findBehaviour<SpaToolDrag>();
  if (!drag) throw engine::MissingReference("a tool's drag to hold still");
  // SpaToolDrag ignores pointer moves while this is false; endSqueeze sets it back to true.
  drag->canDrag = false;
  childOf(pimple, spa_layout::kPimpleHaloChild).setActive(false);
  // The first tool only plays the head's tween and leaves the pimple in place, since the second
  // tool has to work on it again. The second gives the head a physics body and shrinks the whole
  // pimple to nothing.
  if (pimpleTool == 1) {
    startSqueeze();
    ++count;
    disableCircle(pimple);
    childOf(pimple, spa_layout::kPimpleHeadChild)
        .require<engine::AuthoredTween>("authored tween")
        .play();
    return;
  }
  childOf(pimple, spa_layout::kPimpleHeadChild).add<engine::PhysicsBody>();
  disableCircle(pimple);
  startSqueeze();
  ++count;
  // The shrink lasts 3 s, so the pimple is held through a reference that is tested before it is
  // hidden.
  engine::ObjectRef squeezed(&pimple);
  runtime().tweens().scale(pimple, 0.0f, kSqueezeSeconds).onComplete(this, [squeezed] {
    if (squeezed) squeezed->setActive(false);
  });
}

void SpaToolTip::cutBrowHair(engine::GameObject& hair) {
  SpaController& spa = *controller;
  tap(runtime());
  // Hairs can be cut in quick succession, and restarting the sound for each would keep cutting it
  // off at its beginning.
  if (!spa.trimmerSound->isPlaying()) spa.trimmerSound->play();
  hair.require<engine::BoxCollider>("box trigger area").setEnabled(false);
  hair.add<engine::PhysicsBody>();
  ++count;
  // The 28th hair ends the step. The drag is removed with it, so the trimmer needs a new one
  // before it can be dragged over the upper lip.
  if (count < kStrayBrowHairs) return;
  spa.glance();
  spa.iReallyNeedThatVoice->play();
  spa.strayBrowHairs->setActive(false);
  destroyToolDrag();
  runtime().tweens().moveLocal(tool(), toolHome, 1.0).onComplete(this, [this] {
    SpaController& done = *controller;
    tool().setActive(false);
    SpaController::stepDone(*done.firstPanel, 2);
    done.firstPanel->require<engine::AuthoredTween>("authored tween").play();
    // Undoes the eyebrow step's zoom, from 1.15 back to 1. This takes 2 s and runs alongside the
    // panel's own tween.
    runtime().tweens().scale(*done.spaModel, 1.0f, 2.0);
    // The upper lip, trimmed with the same tool, counts from 0.
    count = 0;
  });
}

void SpaToolTip::trimUpperLip(engine::GameObject& dot) {
  SpaController& spa = *controller;
  spa.trimmerSound->play();
  spa.trimmedHair->setActive(true);
  SpaController::effectOn(*spa.trimmedHair).play();
  if (!stampHolder) makeStampHolder();
  // This works only because the count went back to 0 after the eyebrows. Left at 28, the first dot
  // would make it 29, past the 17 needed, and the step would end at once.
  if (!stampDot(dot, kUpperLipDots)) return;
  startSequence(endUpperLip());
}

// After the last dot the moves run one after another: 1 s for the applicator, 1 s for the bottle
// with the applicator inside, then the 5 s fade. The face mask button is therefore ready about 7 s
// after the last dot.
void SpaToolTip::stampLips(engine::GameObject& dot) {
  if (!stampDot(dot, kLipDots)) return;
  SpaController& spa = *controller;
  spa.lipDots->setActive(false);
  runtime().destroy(*stampHolder);
  for (engine::GameObject* part : spa.neatLips->children()) {
    // The stamps are gone with their holder, so the neat lips must stop depending on a mask to be
    // seen whole.
    part->require<engine::SpriteRenderer>("sprite").maskMode = engine::MaskMode::None;
  }
  // The applicator goes back into the bottle and keeps its drag; then the bottle leaves.
  runtime()
      .tweens()
      .moveLocal(*spa.lipApplicator, spa_layout::kApplicatorInBottle, 1.0)
      .onComplete(this, [this] {
        runtime()
            .tweens()
            .moveLocalX(*controller->lipBottle,
                        onToolSideX(*controller->lipBottle, spa_layout::kLipBottleExitX), 1.0)
            .onComplete(this, [this] {
              controller->iReallyNeedThatVoice->play();
              startSequence(fadeGloss());
            });
      });
}

// Unlike the other stamped steps, this one reports itself done before the tool slides away. Index
// 2 is the panel's last button, so it gets its tick and no further button is made ready.
void SpaToolTip::stampFaceMask(engine::GameObject& dot) {
  if (!stampDot(dot, kMaskDots)) return;
  SpaController& spa = *controller;
  runtime().destroy(*stampHolder);
  for (engine::GameObject* done :
       {&*spa.maskDots, &*spa.blackMask, &*spa.spots, &*spa.pinkDust, &*spa.smallPimples}) {
    done->setActive(false);
  }
  spa.maskFinish->setActive(true);
  SpaController::stepDone(*spa.secondPanel, 2);
  destroyToolDrag();
  spa.naturalFaceMaskVoice->play();
  runtime().tweens().moveLocal(tool(), toolHome, 1.0).onComplete(this, [this] {
    tool().setActive(false);
  });
}

void SpaToolTip::registerClass(engine::ClassRegistry& registry) {
  using T = SpaToolTip;
  // The registered names are given separately from the members' own, so renaming a member leaves
  // them unchanged.
  registry.add<T>("TOOLSWORK")
      .field("maskparent", &T::holderTemplate)
      .field("mask", &T::stampTemplate)
      .privateField("storemask", &T::lastStamp)
      .privateField("parentmask", &T::stampHolder)
      .privateField("mg", &T::controller)
      .privateField("pos", &T::toolHome)
      .privateField("num", &T::count)
      .privateField("cirnum", &T::pimpleTool)
      .privateField("acolor", &T::lipAlpha)
      .privateField("squeezing", &T::squeezing);
}

}  // namespace makeover
