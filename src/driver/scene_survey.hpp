#pragma once
// What a player sees on the screen at one moment, found without knowing any name: the tools
// that can be picked up, the spots they can be stroked over, and the buttons that can be
// pressed.
//
// A tool is an active object with an enabled behaviour that takes the pointer (a drag
// behaviour). Its tip is the first live trigger area below it, else its own. Targets are the
// live trigger areas of other objects, outside every tool: dot colliders, lens targets and
// stray hairs alike. Buttons are active, interactable and reachable. Only things at rest, on
// screen and not covered count.

#include <vector>

#include "platform/math.hpp"

namespace engine {
class Collider;
class GameObject;
class Runtime;
}  // namespace engine

namespace makeover::driver {

class MotionTracker;
class SceneView;

struct Reachable {
  engine::GameObject* object = nullptr;
  engine::Vec2 screen;  // where a press lands on it
};

struct Survey {
  std::vector<Reachable> tools;            // scene order
  std::vector<engine::Collider*> targets;  // scene order
  std::vector<Reachable> buttons;          // scene order
};

// The object has an enabled behaviour that takes the pointer, shown or not.
bool takesPointer(const engine::GameObject& object);
// A tool: shown, not being destroyed, and taking the pointer.
bool isDraggable(const engine::GameObject& object);
// The tool still has a live trigger area, below it or its own: its working end can touch.
bool canTouch(const engine::GameObject& tool);
// World point of the tool's working end.
engine::Vec2 tipOf(const engine::GameObject& tool);

// `view` is the scene at this moment.
Survey surveyScene(engine::Runtime& runtime, const SceneView& view, const MotionTracker& motion);

}  // namespace makeover::driver
