#pragma once
// A small spa scene built in code: the controller with every object it names, the seven tools
// with their tips, and just enough dots, pimples and hairs for each step, laid out so that the
// tests can reach them by hand.

#include <vector>

#include "platform/audio_source.hpp"
#include "platform/collider.hpp"
#include "platform/services/recording_haptics.hpp"
#include "platform/ui.hpp"
#include "spa/spa_controller.hpp"
#include "spa/spa_tool_drag.hpp"
#include "spa/spa_tool_tip.hpp"
#include "support/engine_fixture.hpp"

namespace testing_support {

struct SpaTool {
  engine::GameObject* object = nullptr;
  engine::GameObject* tip = nullptr;
  makeover::SpaToolTip& work() const { return *tip->get<makeover::SpaToolTip>(); }
  makeover::SpaToolDrag* drag() const { return object->get<makeover::SpaToolDrag>(); }
};

class SpaScene {
 public:
  // Dots, hairs and pimples in each group: a few more than each step needs.
  static constexpr int kCrackDots = 140, kPimples = 5, kHairs = 30, kUpperLipDots = 18,
                       kLipDots = 22, kMaskDots = 72;

  SpaScene();

  engine::Runtime& rt() { return *engine.runtime; }
  makeover::SpaController& spa() { return *controller->get<makeover::SpaController>(); }
  engine::ScriptedAdvertising& ads() { return engine.services.ads(); }
  engine::AudioSource& sound(engine::GameObject* o) { return *o->get<engine::AudioSource>(); }

  // A contact of the tool's tip with an object's trigger area, as the engine reports it.
  void touch(const SpaTool& tool, engine::GameObject& target);
  // Touches the next `n` of the targets whose trigger is still enabled.
  void touchEach(const SpaTool& tool, const std::vector<engine::GameObject*>& targets, int n);
  // Pointer events on a tool, in world units.
  void press(const engine::GameObject& tool);
  void dragBy(engine::Vec2 worldStep);
  void release();
  engine::Vec2 screenOf(engine::Vec3 world);
  std::size_t stamps(const SpaTool& tool);
  engine::GameObject& button(engine::GameObject* panel, std::size_t i) { return *panel->child(i); }
  engine::UiImage& ring(const SpaTool& pimpleTool) {
    return *pimpleTool.object->child(1)->child(0)->get<engine::UiImage>();
  }

  Engine engine;
  engine::RecordingHaptics haptics;
  engine::GameObject* controller = nullptr;
  engine::GameObject *spaModel = nullptr, *eyes = nullptr;
  engine::GameObject *panel1 = nullptr, *panel2 = nullptr;
  SpaTool crack, pimple1, pimple2, trimmer, bottle, applicator, mask;
  engine::GameObject *crackedSkin = nullptr, *crackDots = nullptr, *sparks = nullptr;
  engine::GameObject* bigPimples = nullptr;
  engine::GameObject* hairs = nullptr;
  engine::GameObject *upperLip = nullptr, *upperLipDots = nullptr, *hairParticles = nullptr;
  engine::GameObject *crackedLips = nullptr, *neatLips = nullptr, *lipDots = nullptr;
  engine::GameObject *blackMask = nullptr, *maskDots = nullptr, *maskFinish = nullptr;
  engine::GameObject *spots = nullptr, *pinkDust = nullptr, *smallPimples = nullptr;
  engine::GameObject *click = nullptr, *crackSound = nullptr, *pop = nullptr,
                     *trimmerSound = nullptr, *makeMyFaceClean = nullptr, *pimplesGone = nullptr,
                     *naturalFaceMask = nullptr, *iReallyNeedThat = nullptr;
  engine::GameObject *selection = nullptr, *marks = nullptr, *playButton = nullptr;
  engine::GameObject *loading = nullptr, *loadingFill = nullptr;
  engine::ImageRef openBottle;
  std::vector<engine::GameObject*> crackDotList, pimpleList, hairList, upperLipDotList, lipDotList,
      maskDotList;

 private:
  void build(engine::Runtime& r);
  void buildFace(engine::Runtime& r);
  void buildTools(engine::Runtime& r);
  void buildSounds(engine::Runtime& r);
  void buildInterface(engine::Runtime& r);
  void wire(makeover::SpaController& m);  // every object the controller names
  engine::Vec2 pointer_;
};

}  // namespace testing_support
