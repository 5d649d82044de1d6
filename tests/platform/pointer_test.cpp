/*
 * Drives pointer input through a running scene and checks which object receives it. SetUp builds a
 * tool, a face over it and a canvas button; the tests push pointer events in screen coordinates,
 * step the runtime and read counters kept by small behaviours. World objects are pressed through
 * their colliders and the button through its canvas image, with the camera converting between
 * screen, world and canvas coordinates.
 */
#include <gtest/gtest.h>

#include "platform/collider.hpp"
#include "platform/runtime.hpp"
#include "platform/sprite_renderer.hpp"
#include "platform/ui.hpp"
#include "support/engine_fixture.hpp"

namespace {

using engine::GameObject;
using engine::PointerEvent;
using engine::PointerPhase;
using engine::Runtime;

// Returning true from handlesPointer() is what lets the tool be pressed; the counters record each
// kind of callback separately.
struct Grab : engine::Behaviour {
  int downs = 0, drags = 0, ups = 0;
  bool handlesPointer() const override { return true; }
  void onPointerDown(const PointerEvent&) override { ++downs; }
  void onPointerDrag(const PointerEvent&) override { ++drags; }
  void onPointerUp(const PointerEvent&) override { ++ups; }
};

struct Clicks : engine::Behaviour {
  int count = 0;
  std::string last;
  void press() { ++count; }
  void named(std::string s) { last = std::move(s); }
};

class Pointer : public ::testing::Test {
 protected:
  void SetUp() override {
    // Button listeners name their method by text, so both methods must be registered under the
    // names used in addListener().
    engine.registry.add<Clicks>("Clicks")
        .method("press", &Clicks::press)
        .method("named", &Clicks::named);
    engine.load([](Runtime& r) {
      GameObject& tool = r.createObject("tool");
      tool.add<engine::BoxCollider>().size = {1, 1};
      tool.add<engine::SpriteRenderer>().sortingOrder = 1;
      tool.add<Grab>();
      // Drawn above the tool, but with no pointer handler: presses go through it.
      GameObject& face = r.createObject("face");
      face.add<engine::BoxCollider>().size = {4, 4};
      face.add<engine::SpriteRenderer>().sortingOrder = 5;
      GameObject& canvas = r.createObject("canvas");
      canvas.add<engine::Canvas>();
      GameObject& button = r.createObject("button", &canvas);
      button.setLocalPosition({300, -700, 0});
      button.add<engine::UiImage>().size = {200, 200};
      button.add<engine::Button>();
      button.add<Clicks>();
    });
  }
  Runtime& rt() { return *engine.runtime; }
  void press(engine::Vec2 screen, PointerPhase phase) { rt().pushPointer({phase, screen}); }
  engine::Vec2 screenOf(engine::Vec3 world) { return rt().camera().worldToScreen(world); }
  testing_support::Engine engine;
};

TEST_F(Pointer, PressPassesThroughCollidersWithoutHandlersAndDragsEveryFrame) {
  Grab& grab = *rt().findObject("tool")->get<Grab>();
  press(screenOf({0.2f, 0.2f, 0}), PointerPhase::Down);
  rt().step();
  EXPECT_EQ(rt().pressedObject(), rt().findObject("tool"));
  rt().advanceFrames(3);
  press(screenOf({3, 3, 0}), PointerPhase::Move);
  press(screenOf({3, 3, 0}), PointerPhase::Up);
  rt().step();
  EXPECT_EQ(grab.downs, 1);
  // Five steps run from press to release and only one Move is pushed, yet four drags arrive: a
  // held object is dragged per frame, not per Move.
  EXPECT_EQ(grab.drags, 4);
  EXPECT_EQ(grab.ups, 1);
  EXPECT_EQ(rt().pressedObject(), nullptr);

  press(screenOf({1.5f, 1.5f, 0}), PointerPhase::Down);  // only the face is there
  rt().step();
  EXPECT_EQ(rt().pressedObject(), nullptr);
}

TEST_F(Pointer, ButtonClicksNeedPressAndReleaseOnTheSameInteractableButton) {
  GameObject& button = *rt().findObject("button");
  Clicks& clicks = *button.get<Clicks>();
  button.get<engine::Button>()->addListener({engine::ObjectRef(&button), "Clicks", "press", {}});
  button.get<engine::Button>()->addListener(
      {engine::ObjectRef(&button), "Clicks", "named", std::string("x")});
  const engine::Vec2 centre = rt().camera().canvasToScreen({300, -700});
  press(centre, PointerPhase::Down);
  // Press and release may share one step: both are handled, in order, and make a click.
  press(centre, PointerPhase::Up);
  rt().step();
  EXPECT_EQ(clicks.count, 1);
  EXPECT_EQ(clicks.last, "x");

  press(centre, PointerPhase::Down);
  press({0, 0}, PointerPhase::Up);  // released elsewhere
  rt().step();
  EXPECT_EQ(clicks.count, 1);

  button.get<engine::Button>()->interactable = false;
  press(centre, PointerPhase::Down);
  press(centre, PointerPhase::Up);
  rt().step();
  EXPECT_EQ(clicks.count, 1);
}

TEST_F(Pointer, HigherCanvasesTakeThePressWhateverTheirSceneOrder) {
  GameObject& button = *rt().findObject("button");
  GameObject& cover = rt().createObject("cover canvas");
  cover.add<engine::Canvas>().sortingOrder = -1;  // under the first canvas, though later
  // Spans the full 1080 by 1920 canvas, so it covers the button's centre. It has no button of its
  // own, so on top it yields nullptr, unlike the face, which lets presses through.
  cover.add<engine::UiImage>().size = {1080, 1920};
  const engine::Vec2 centre = rt().camera().canvasToScreen({300, -700});
  EXPECT_EQ(rt().hitTest(centre), &button);
  cover.get<engine::Canvas>()->sortingOrder = 1;
  EXPECT_EQ(rt().hitTest(centre), nullptr);  // the cover swallows it
}

TEST_F(Pointer, CameraMapsScreenToWorldAndCanvas) {
  const engine::Vec3 topRight = rt().camera().screenToWorld({1080, 0, 0});
  // The screen is 1080 by 1920 with y running down, so (1080, 0) is its top right. Half the view
  // is 5 units high, hence 5 * 1080 / 1920 = 2.8125 wide.
  EXPECT_NEAR(topRight.x, 2.8125f, 1e-5);
  EXPECT_NEAR(topRight.y, 5, 1e-5);
  const engine::Vec2 c = rt().camera().screenToCanvas({540, 960});
  EXPECT_EQ(c, (engine::Vec2{0, 0}));
}

}  // namespace
