#pragma once
// The working end of a spa tool: a child of the tool with a trigger area. Its contacts clean
// the face: the tool is told by its tag and the touched object by its own. Cracks, upper-lip
// hair, lips and the face mask are stamped (a reveal stamp under this tip's stamp holder);
// stray brow hairs are cut and fall; pimples are squeezed while the tool is held still and a
// ring fills. When a step has counted enough, it ends: its layers go, the model glances, the
// tool leaves and the next step's button is ready.
//
// The squeeze, the pimple and upper-lip endings and the lips' gloss fade are timed pieces of
// the same behaviour (spa_tip_endings.cpp).

#include "platform/behaviour.hpp"
#include "platform/game_object.hpp"
#include "platform/math.hpp"

namespace engine {
class ClassRegistry;
}

namespace makeover {

class SpaController;

class SpaToolTip : public engine::Behaviour {
 public:
  // Set in the scene: templates of the stamp holder and of one stamp. The pimple tools,
  // which make no stamps, may leave them empty.
  engine::ObjectRef holderTemplate;
  engine::ObjectRef stampTemplate;

  // State.
  engine::ObjectRef lastStamp;
  engine::ObjectRef stampHolder;  // the live one
  engine::Ref<SpaController> controller;
  engine::Vec3 toolHome;  // the tool's world position at set-up; a leaving tool slides back
  int count = 0;          // stamped dots, cut hairs or squeezed pimples
  int pimpleTool = 0;     // 1 or 2 on the tips of the pimple tools
  float lipAlpha = 1.0f;  // single precision: the gloss fade ends on its tenth step
  bool squeezing = false;

  void onSetup() override;
  void onContact(engine::Collider& other) override;

  static void registerClass(engine::ClassRegistry& registry);

 private:
  engine::GameObject& tool() const;
  void destroyToolDrag();
  // Takes a dot: a tap, its circle off, a stamp on it under the holder. True when it was the
  // last of the step's dots; the model glances then.
  bool stampDot(engine::GameObject& dot, int stepDots);
  void makeStampHolder();

  void cleanCrack(engine::GameObject& dot);
  void squeezePimple(engine::GameObject& pimple);
  void cutBrowHair(engine::GameObject& hair);
  void trimUpperLip(engine::GameObject& dot);
  void stampLips(engine::GameObject& dot);
  void stampFaceMask(engine::GameObject& dot);

  // Timed pieces.
  void startSqueeze();
  void endSqueeze();
  engine::Sequence endFirstPimpleStep();
  engine::Sequence endSecondPimpleStep();
  engine::Sequence endUpperLip();
  engine::Sequence fadeGloss();
};

}  // namespace makeover
