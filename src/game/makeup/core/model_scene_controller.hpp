#pragma once
// The model scene controller: what lies between the chains of stroke steps — the zooms, the
// choice between next and skip after the right eye, the start of the left eye's chain, the
// lens stage, the hair and dress choices and the change of background. It also holds the brush
// sound the stroke steps play.

#include "makeup/core/scene_layout.hpp"
#include "platform/assets.hpp"
#include "platform/audio_source.hpp"
#include "platform/behaviour.hpp"
#include "platform/game_object.hpp"
#include "platform/sequence.hpp"

namespace engine {
class ClassRegistry;
}

namespace makeover {

class ModelSceneController : public engine::Behaviour {
 public:
  // The interstitial a hair choice asks for waits until the new look has been on screen this
  // long; another choice meanwhile drops it.
  static constexpr double kLookShownBeforeAdvert = 3.0;

  // Set in the scene.
  engine::ObjectRef model;  // zoomed by scale and local position; child 0 holds the lens targets
  engine::ObjectRef rightEyeLayers;
  engine::ObjectRef leftEyeLayers;      // one child per layer
  engine::ObjectRef otherMakeupLayers;  // one child per layer
  engine::ObjectRef toolGroups;         // child g is tool group g (ToolGroup)
  engine::ObjectRef lensTray;           // holds the two new lenses
  engine::ObjectRef hairButton;
  engine::ObjectRef dressButton;
  engine::ObjectRef background;  // its sprite changes to finishedBackground at the end
  engine::ImageRef finishedBackground;
  engine::ObjectRef doneButton;
  bool playsFirstToolTween = false;  // the right eye's first tool plays its tween at the start
  engine::Ref<engine::AudioSource> brushSound;
  engine::ObjectRef necklace;
  engine::ObjectRef nextButton;
  engine::ObjectRef skipButton;

  // State.
  int lensesPlaced = 0;
  bool rightEyeCurrent = true;  // false from the start of the left eye's chain

  void onSetup() override;

  void zoomOntoRightEye();
  // Starts the left eye's chain 1 s later.
  void startLeftEyeSoon();
  void startLeftEye();
  void chooseHair(engine::GameObject* hair);
  void chooseDress(engine::GameObject* dress);
  void nextAfterRightEye();
  void skipWithRewardedAdvert();

  engine::GameObject& toolGroup(ToolGroup group) const;
  // Zooms the model back out to scale 1 at the origin over 1 s.
  void zoomOut();
  // Brings in the other makeup chain: the first tool of `group` slides into the tool slot
  // after 1 s, and the first other-makeup layer shows.
  void startOtherMakeup(ToolGroup group);

  static void registerClass(engine::ClassRegistry& registry);

 private:
  void rewardedAdvertEnded(bool earned);
  engine::Sequence interstitialOnceTheLookHasShown();

  double lookChosenAt = -1;  // run time of the latest hair or dress choice
};

}  // namespace makeover
