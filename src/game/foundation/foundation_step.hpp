#pragma once
// One step of the foundation scene, on the object of the tool that touches the face (the
// bottle's and the brushes' working ends; the blending brush itself). The step is found by
// tag: the tool's tag, or for the blending brush its own. The bottle dabs cream spots; each
// brush stamps its makeup layer where it touches its dots. At the step's count the layer shows
// whole, the tool parks and leaves, and the next step's tool enters; after the blush-on brush
// the loading overlay fills and the chosen model's scene loads.

#include <functional>
#include <optional>

#include "foundation/foundation_steps.hpp"
#include "platform/behaviour.hpp"
#include "platform/game_object.hpp"
#include "platform/math.hpp"
#include "platform/tweens.hpp"

namespace engine {
class ClassRegistry;
}

namespace makeover {

class FoundationSounds;
class SceneButtons;

class FoundationStep : public engine::Behaviour {
 public:
  // Set in the scene.
  engine::ObjectRef layer;  // this step's makeup layer; for the bottle, the blending dots' group
  engine::ObjectRef nextTool;
  engine::ObjectRef nextLayer;
  engine::ObjectRef nextDots;  // the next step's dot collider group
  engine::ObjectRef dots;      // this step's dot collider group
  engine::ObjectRef indication;
  engine::ObjectRef stampHolderTemplate;  // empty for the bottle
  engine::ObjectRef stampTemplate;

  // State.
  engine::Ref<SceneButtons> sharedButtons;  // their loading overlay comes before the model's scene
  engine::ObjectRef lastStamp;
  engine::ObjectRef stampHolder;
  engine::Ref<FoundationSounds> sounds;
  engine::Vec3 startPosition;  // this object's world position at set-up
  int touches = 0;

  void onSetup() override;
  void onContact(engine::Collider& other) override;
  // The end shared by the contour and highlighter steps: the layer shows whole, the tool parks
  // and leaves while the next tool enters high.
  void finishAndBringInNextTool();

  static void registerClass(engine::ClassRegistry& registry);

 private:
  // The step this component runs, by its tool's tag or its own; none when no tag matches.
  std::optional<foundation::StepKind> step() const;
  engine::GameObject& tool() const;  // the parent of this object
  void dabCream(engine::GameObject& spot);
  void brushTouch(foundation::StepKind kind, engine::GameObject& dot);
  void stamp(engine::GameObject& dot);
  void showLayerWhole();
  void finishBottle();
  void finishBlendingBrush(engine::GameObject& touchedDot);
  void finishContourOrHighlighter(foundation::StepKind kind);
  void finishBlushOn();
  // Moves `used` (this object or its tool) out to the parking place, then back to where it
  // started, and runs `then`.
  void parkThen(engine::GameObject& used, std::function<void()> then);
  // Shows the next tool with its dots (and its layer, unless the next layer is the skin she
  // already wears) and moves it in to `entry`.
  engine::TweenHandle bringInNextTool(bool withLayer, engine::Vec3 entry);
};

}  // namespace makeover
