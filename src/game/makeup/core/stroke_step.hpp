#pragma once
// The stroke step: a component on a tool's tip. Each accepted touch of one of the step's dot
// colliders places a reveal stamp there, so the step's makeup layer shows at that spot; at the
// completion number the whole layer shows, the tool slides to the tool slot and out, and the
// next step's tool slides in, or the chain hands off to the scene's controller.
//
// One behaviour serves all twenty stroke-step classes; a class is its StrokeStepKind.

#include "makeup/core/stroke_step_kind.hpp"
#include "platform/behaviour.hpp"
#include "platform/game_object.hpp"
#include "platform/math.hpp"

namespace engine {
class ClassRegistry;
}

namespace makeover {

class ModelSceneController;

class StrokeStep : public engine::Behaviour {
 public:
  explicit StrokeStep(const StrokeStepKind& kind) : kind_(kind) {}

  // Set in the scene.
  engine::ObjectRef layer;      // this step's makeup layer; child 0 is its guide
  engine::ObjectRef nextLayer;  // the next step's layer; empty on a chain's last step
  engine::ObjectRef dots;       // dot collider groups, for classes that keep them in fields
  engine::ObjectRef nextDots;
  engine::ObjectRef stampTemplate;   // template of a reveal stamp
  engine::ObjectRef holderTemplate;  // template of the stamp holder
  engine::ObjectRef nextTool;        // the tool that slides in after this step

  // State.
  engine::ObjectRef stampHolder;  // this step's live stamp holder
  engine::ObjectRef lastStamp;    // the stamp placed last
  int touches = 0;                // accepted touches so far
  engine::Ref<ModelSceneController> controller;
  engine::Vec3 toolStart;   // the tool's world position at set-up
  bool endedChain = false;  // the step found no next step after it

  const StrokeStepKind& kind() const { return kind_; }

  void onSetup() override;
  void onContact(engine::Collider& other) override;
  // Places a reveal stamp on a dot and disables its trigger area.
  void stamp(engine::GameObject* dot);
  // Counts an accepted touch and completes the step at `completionNumber`.
  void count(int completionNumber);
  void showLensTray();

  // Registers every stroke-step class under its own name.
  static void registerClasses(engine::ClassRegistry& registry);

 private:
  engine::GameObject& tool() const;
  void giveTap();
  void playBrush();
  void complete();
  void afterSlot();
  void afterExit();
  bool nextStepExists() const;
  void startNextStep();
  void handOff();
  void slideNextToolThenHide();
  void hideTool();
  engine::GameObject& dotGroup() const;

  const StrokeStepKind& kind_;
};

}  // namespace makeover
