#pragma once
// A stand-alone reveal step with one tool: the powder tool reveals a powder layer through
// reveal stamps, and once 70 dots have been touched the step hands over to one next tool and
// layer. Registered under two class names that scenes use alike.

#include "platform/behaviour.hpp"
#include "platform/game_object.hpp"

namespace engine {
class ClassRegistry;
}

namespace makeover {

class PowderStep : public engine::Behaviour {
 public:
  static constexpr int kCompletion = 70;
  static constexpr const char* kToolName = "powdertool";  // the tool tip's parent
  static constexpr const char* kDotName = "powder";

  engine::ObjectRef introObject;  // plays its authored tween when the step first runs
  engine::ObjectRef layer;        // the powder layer, drawn Inside until the step completes
  engine::ObjectRef nextLayer;
  engine::ObjectRef stampTemplate;
  engine::ObjectRef holderTemplate;
  engine::ObjectRef nextTool;

  engine::ObjectRef stampHolder;
  engine::ObjectRef lastStamp;
  int touches = 0;

  void onSetup() override;
  void onContact(engine::Collider& other) override;
  void hideTool();

  static void registerClasses(engine::ClassRegistry& registry);

 private:
  engine::GameObject& carryingTool() const;  // the tool that carries this tip
  void complete();
};

}  // namespace makeover
