#pragma once
// A small model scene built in code: the controller with its objects, three tool groups and
// chains of stroke steps of any class, with just the objects the behaviours expect.

#include <memory>
#include <vector>

#include "game_classes.hpp"
#include "makeup/core/model_scene_controller.hpp"
#include "makeup/core/stroke_step.hpp"
#include "platform/audio_source.hpp"
#include "platform/authored_tween.hpp"
#include "platform/collider.hpp"
#include "platform/sprite_renderer.hpp"
#include "platform/ui.hpp"
#include "support/engine_fixture.hpp"

namespace testing_support {

// Records, at each haptic tap, what the touch had done so far.
struct TapProbe : engine::Haptics {
  struct Moment {
    int num;
    std::size_t stamps;
    bool brushPlaying;
  };
  std::function<Moment()> look;
  std::vector<Moment> taps;
  void tap() override { taps.push_back(look()); }
  void vibrate(float, float, double) override {}
};

struct Step {
  engine::GameObject* tool = nullptr;
  engine::GameObject* tip = nullptr;
  engine::GameObject* layer = nullptr;
  engine::GameObject* guide = nullptr;
  engine::GameObject* group = nullptr;
  std::vector<engine::GameObject*> dots;
  makeover::StrokeStep* step = nullptr;
  const makeover::ContactRow* row = nullptr;
};

// Which rows of which class make up each chain.
struct ChainSpec {
  const makeover::StrokeStepKind* kind = nullptr;
  std::vector<std::size_t> rows;
  int extraDots = 0;               // dots beyond the completion number in every group
  bool lastNamesNextTool = false;  // the last step names a tool that slides in after it
};

class ModelScene {
 public:
  ModelScene(ChainSpec right, ChainSpec left, ChainSpec other);

  engine::Runtime& rt() { return *engine.runtime; }
  makeover::ModelSceneController& sceneController() {
    return *controller->get<makeover::ModelSceneController>();
  }
  engine::ScriptedAdvertising& ads() { return engine.services.ads(); }

  // A contact of the step's tip with an object's trigger area, as the engine reports it.
  void touch(Step& s, engine::GameObject& dot);
  // Touches the next `n` enabled dots of the step's own group.
  void touchDots(Step& s, int n);
  // Completes a step and lets time pass: by default 3 s, for its tweens to run to the end.
  void finish(Step& s, double seconds = 3.0);
  std::size_t stamps(const Step& s) const;

  Engine engine;
  TapProbe probe;
  Step* watched = nullptr;  // the step whose state the probe reads at each tap
  engine::GameObject* controller = nullptr;
  engine::GameObject* model = nullptr;
  engine::GameObject* lensTargets[2] = {};
  engine::GameObject* leftEyeLayers = nullptr;
  engine::GameObject* otherMakeupLayers = nullptr;
  engine::GameObject* tools = nullptr;
  engine::GameObject* groups[3] = {};
  engine::GameObject* groupTwoPanel = nullptr;  // the last child of tool group 2
  engine::GameObject* lens = nullptr;
  engine::GameObject* lenses[2] = {};
  engine::GameObject* hairButton = nullptr;
  engine::GameObject* dressButton = nullptr;
  engine::GameObject* doneButton = nullptr;
  engine::GameObject* bg = nullptr;
  engine::GameObject* nextButton = nullptr;
  engine::GameObject* skipButton = nullptr;
  engine::GameObject* necklaceHolder = nullptr;
  engine::GameObject* necklace = nullptr;
  engine::GameObject* brush = nullptr;
  engine::GameObject* hair = nullptr;
  engine::GameObject* dress = nullptr;
  engine::ImageRef newLens, festiveBackground;
  std::vector<Step> chains[3];

 private:
  void build(engine::Runtime& r, ChainSpec specs[3]);
  void buildLensTray(engine::Runtime& r);
  void buildButtons(engine::Runtime& r);
  std::vector<Step> buildChain(engine::Runtime& r, const ChainSpec& spec, engine::GameObject& group,
                               engine::GameObject& layers, bool startsActive, float y);
  engine::GameObject* stampTemplate = nullptr;
  engine::GameObject* holderTemplate = nullptr;
};

}  // namespace testing_support
