// The timed pieces of a spa tool's tip: the squeeze, which holds a pimple tool still while its
// ring fills; the endings of the two pimple steps and of the upper lip; the lips' gloss fade.

#include "flow/tool_side.hpp"
#include "makeup/core/children.hpp"
#include "platform/collider.hpp"
#include "platform/runtime.hpp"
#include "platform/sprite_renderer.hpp"
#include "platform/ui.hpp"
#include "spa/spa_controller.hpp"
#include "spa/spa_layout.hpp"
#include "spa/spa_tool_drag.hpp"
#include "spa/spa_tool_tip.hpp"

namespace makeover {

namespace {

constexpr double kRingResetSeconds = 0.2;
using spa_layout::kPimples;
using spa_layout::kPimpleToolExit;
using spa_layout::kPimpleToolSlot;
using spa_layout::kSqueezeSeconds;
constexpr int kGlossSteps = 10;
constexpr float kGlossStep = 0.1f;
constexpr double kGlossStepSeconds = 0.5;

// The ring is the image on child 0 of the squeeze circle, which is itself child 1 of the pimple
// tool. startSqueeze shows and hides the circle but animates only this inner image.
engine::UiImage& ringOf(engine::GameObject& pimpleTool) {
  return childOf(childOf(pimpleTool, spa_layout::kSqueezeCircleChild), 0)
      .require<engine::UiImage>("interface image");
}

engine::SpriteRenderer& spriteOf(engine::GameObject& o) {
  return o.require<engine::SpriteRenderer>("sprite");
}

}  // namespace

// The end of the ring's fill is what ends the squeeze, so the tool stays frozen for exactly as
// long as the ring takes. squeezePimple turns contacts away while the flag is set.
void SpaToolTip::startSqueeze() {
  squeezing = true;
  childOf(tool(), spa_layout::kSqueezeCircleChild).setActive(true);
  runtime().tweens().fill(ringOf(tool()), 1.0f, kSqueezeSeconds).onComplete(this, [this] {
    endSqueeze();
  });
}

// Frees the tool, then decides whether the step is over. The count was raised when the pimple was
// touched, so the fourth squeeze gets here with 4 and starts an ending, while the first three
// leave with 1, 2 or 3.
void SpaToolTip::endSqueeze() {
  squeezing = false;
  auto* drag = runtime().findBehaviour<SpaToolDrag>();
  if (!drag) throw engine::MissingReference("a tool's drag to free");
  drag->canDrag = true;
  childOf(tool(), spa_layout::kSqueezeCircleChild).setActive(false);
  runtime().tweens().fill(ringOf(tool()), 0.0f, kRingResetSeconds);
  if (count != kPimples) return;
  if (pimpleTool == 2) {
    destroyToolDrag();
    startSequence(endSecondPimpleStep());
  } else if (pimpleTool == 1) {
    destroyToolDrag();
    startSequence(endFirstPimpleStep());
  }
}

// The tool starts to leave after 1 s and is gone after 2, and only then does the second tool come
// in. No step button changes here, because the pimple step is only half done.
engine::Sequence SpaToolTip::endFirstPimpleStep() {
  co_await engine::wait(1.0);
  controller->glance();
  runtime()
      .tweens()
      .moveLocal(tool(), onToolSide(tool(), kPimpleToolExit), 1.0)
      .onComplete(this, [this] {
        SpaController& spa = *controller;
        tool().setActive(false);
        spa.secondPimpleTool->setActive(true);
        engine::GameObject& second = *spa.secondPimpleTool;
        runtime().tweens().moveLocal(second, onToolSide(second, kPimpleToolSlot), 1.0);
        // The second tool squeezes the same pimples again.
        for (engine::GameObject* pimple : spa.bigPimples->children()) {
          // squeezePimple switched this circle off and hid the halo, so without both lines the
          // second tool would find nothing to touch.
          pimple->require<engine::CircleCollider>("circle trigger area").setEnabled(true);
          childOf(*pimple, spa_layout::kPimpleHaloChild).setActive(true);
        }
      });
}

engine::Sequence SpaToolTip::endSecondPimpleStep() {
  co_await engine::wait(2.0);
  runtime()
      .tweens()
      .moveLocal(tool(), onToolSide(tool(), kPimpleToolExit), 1.0)
      .onComplete(this, [this] {
        SpaController& spa = *controller;
        spa.glance();
        spa.pimplesGoneVoice->play();
        tool().setActive(false);
        spa.bigPimples->setActive(false);
        // Index 1 is the pimple button, so the eyebrow button at index 2 becomes ready, 3 s after
        // the last squeeze ended.
        SpaController::stepDone(*spa.firstPanel, 1);
      });
}

// The stamps, dots and hair go before the wait, and so does the drag, so the player cannot pull
// the trimmer about during the 2 s pause or the slide that follows.
engine::Sequence SpaToolTip::endUpperLip() {
  SpaController& spa = *controller;
  SpaController::effectOn(*spa.trimmedHair).pause();
  spa.trimmedHair->setActive(false);
  runtime().destroy(*stampHolder);
  spa.upperLipDots->setActive(false);
  spa.upperLipHair->setActive(false);
  destroyToolDrag();
  co_await engine::wait(2.0);
  runtime().tweens().moveLocal(tool(), toolHome, 1.0).onComplete(this, [this] {
    tool().setActive(false);
    SpaController::stepDone(*controller->secondPanel, 0);
  });
}

// Each pass lowers the alpha and then waits, the tenth included, so the lips step ends 5 s after
// the fade begins. The alpha goes 0.9, 0.8 and so on, and both pairs of lip sprites get the same
// value.
engine::Sequence SpaToolTip::fadeGloss() {
  for (int pass = 0; pass < kGlossSteps; ++pass) {
    // Single precision on purpose: ten steps of 0.1f from 1 end just below zero.
    lipAlpha -= kGlossStep;
    const engine::Color colour{1, 1, 1, lipAlpha};
    for (engine::GameObject* lips : {&*controller->neatLips, &*controller->crackedLips}) {
      spriteOf(childOf(*lips, 0)).color = colour;
      spriteOf(childOf(*lips, 1)).color = colour;
    }
    co_await engine::wait(kGlossStepSeconds);
  }
  // If the last alpha stayed even slightly above zero, the step would stop here and the face mask
  // button would never be made ready. Changing the step size or the number of passes must keep the
  // final value at or below zero.
  if (lipAlpha > 0) co_return;
  SpaController& spa = *controller;
  spa.neatLips->setActive(false);
  spa.crackedLips->setActive(false);
  SpaController::stepDone(*spa.secondPanel, 1);
  // The applicator that carries this tip is a child of the bottle, so the bottle is hidden last,
  // after everything else the ending has to do.
  spa.lipBottle->setActive(false);
}

}  // namespace makeover
