#pragma once
// Where a press would go at any point of the screen, for one moment of the scene: gathered
// once and asked for many points (the runtime's hit test, a player looking for a free spot on
// a button). The interface layer is on top, its images in drawing order; below it the
// colliders of world objects that take presses, the highest sprite sorting order first, then
// the later object in scene order.

#include <optional>
#include <vector>

#include "platform/camera.hpp"
#include "platform/collider.hpp"
#include "platform/rect.hpp"

namespace engine {

class GameObject;

// The area that catches presses for the object, in screen pixels (min is the upper left
// corner): its interface image under a canvas, else its first enabled collider.
std::optional<Rect> pressArea(const GameObject& object, const Camera& camera);

class PressTargets {
 public:
  // `sceneOrder`: the objects active in the hierarchy, in scene order.
  PressTargets(const std::vector<GameObject*>& sceneOrder, const Camera& camera);

  // The object that a press at this screen point would go to, or nullptr.
  GameObject* at(Vec2 screen) const;

 private:
  struct InterfaceImage {
    GameObject* object;
    Rect area;      // canvas pixels
    bool button;    // takes the press
    bool swallows;  // a raycast target that is no button: the press goes nowhere
  };
  struct WorldTarget {
    GameObject* object;
    std::vector<WorldShape> shapes;  // its enabled colliders
    int sortingOrder;
  };
  const Camera& camera_;
  std::vector<InterfaceImage> interface_;  // topmost first
  std::vector<WorldTarget> world_;         // scene order
};

}  // namespace engine
