#pragma once
// The spa scene's controller. It answers the selection screen (the pick kept in the game
// state, the play button), brings in each of the six skin-care steps when its button is
// pressed (the tool, and the dots or hairs it works on), makes the model glance after every
// step, swaps the first button panel for the second and leaves for the foundation scene. The
// tips of the tools (SpaToolTip) do the cleaning and hand each step on to the next button.
//
// A step button works once: it is dimmed when pressed, and the step before restores it when
// it ends; a finished step's button shows a tick.

#include "platform/assets.hpp"
#include "platform/audio_source.hpp"
#include "platform/behaviour.hpp"
#include "platform/game_object.hpp"
#include "platform/particle_effect.hpp"

namespace engine {
class ClassRegistry;
}

namespace makeover {

class SpaController : public engine::Behaviour {
 public:
  engine::ObjectRef spaModel;     // zoomed for the eyebrow step
  engine::ObjectRef firstPanel;   // buttons: cracks, pimples, eyebrows; an authored tween
  engine::ObjectRef secondPanel;  // buttons: upper lip, lips, face mask; an authored tween

  // Tools.
  engine::ObjectRef crackTool;
  engine::ObjectRef firstPimpleTool;
  engine::ObjectRef secondPimpleTool;
  engine::ObjectRef trimmer;        // the eyebrows, then the upper lip
  engine::ObjectRef lipBottle;      // its child 0 is the applicator
  engine::ObjectRef lipApplicator;  // lipBottle's child 0
  engine::ObjectRef maskTool;
  engine::ImageRef openBottlePicture;

  // Layers and groups.
  engine::ObjectRef crackedSkin;
  engine::ObjectRef bigPimples;      // each pimple: a circle trigger and children 0, 1, 2
  engine::ObjectRef strayBrowHairs;  // each hair: a box trigger
  engine::ObjectRef upperLipHair;
  engine::ObjectRef crackedLips;  // children 0 and 1 fade
  engine::ObjectRef neatLips;     // children are sprites
  engine::ObjectRef blackMask;
  engine::ObjectRef maskFinish;  // shown when the face mask is done
  engine::ObjectRef spots;
  engine::ObjectRef pinkDust;
  engine::ObjectRef smallPimples;

  // Dot collider groups.
  engine::ObjectRef crackDots;
  engine::ObjectRef upperLipDots;  // its children are the dots
  engine::ObjectRef lipDots;
  engine::ObjectRef maskDots;

  // Objects with particle effects.
  engine::ObjectRef sparks;       // while the cracks are cleaned
  engine::ObjectRef trimmedHair;  // while the upper lip is trimmed

  engine::Ref<engine::AudioSource> click;
  engine::Ref<engine::AudioSource> crackSound;
  engine::Ref<engine::AudioSource> popSound;
  engine::Ref<engine::AudioSource> trimmerSound;
  engine::Ref<engine::AudioSource> makeMyFaceCleanVoice;
  engine::Ref<engine::AudioSource> pimplesGoneVoice;
  engine::Ref<engine::AudioSource> naturalFaceMaskVoice;
  engine::Ref<engine::AudioSource> iReallyNeedThatVoice;

  // Selection screen.
  engine::ObjectList figureMarks;  // entry n marks model n's figure as picked
  engine::ObjectRef playButton;    // hidden until a model is picked
  engine::ObjectRef selectionScreen;

  engine::ObjectRef eyes;  // moved by the glance
  engine::ObjectRef loading;
  engine::ObjectRef loadingFill;  // carries the overlay's fill image

  void onCreate() override;

  // The selection screen's figure buttons: model 0 to 9.
  void pickModel(int model);
  // Marks figure `model` as the one picked and shows the play button, without a sound.
  void showPick(int model);
  void play();

  // The step buttons.
  void startCracks();
  void startPimples();
  void startEyebrows();
  void showSecondPanel();  // called by the scene once the first panel is done
  void startUpperLip();
  void startLips();
  void startFaceMask();
  void leaveForFoundation();  // called by the scene once the spa is done

  // The model's eyes look left, right and back, 1 s each.
  void glance();

  // The particle effect on one of the objects above.
  static engine::ParticleEffect& effectOn(engine::GameObject& o);

  // A step button waiting for its turn, or ready again.
  static void dim(engine::GameObject& button);
  static void restore(engine::GameObject& button);
  // The step of the panel's button `index` is done: its button shows a tick, and the next
  // button of the panel, where there is one, is ready.
  static void stepDone(engine::GameObject& panel, std::size_t index);

  static void registerClass(engine::ClassRegistry& registry);

 private:
  // Adds a drag behaviour to a tool.
  void makeDraggable(engine::GameObject& tool);
  // Plays the click and dims the panel's button `index`.
  void pressStepButton(engine::GameObject& panel, std::size_t index);
};

}  // namespace makeover
