/*
 * Turns scene objects and world points into screen positions and feeds them to the runtime as
 * pointer events, stepping frames in between so the game reacts as it would in play. Painting
 * picks an order for the dots and hands it to drag, which presses, moves through the targets and
 * releases. The current finger position is kept between moves, so drag has to set it before the
 * first one.
 */
#include "content/child_hand.hpp"

#include <cmath>
#include <limits>

#include "platform/collider.hpp"

namespace testing_support {

namespace {
constexpr float kPixelsPerFrame = 22;  // a brisk stroke: 1320 px a second
}

// Press and release each get a frame of their own, so the game sees the button down before it sees
// it let go.
void ChildHand::tap(const engine::GameObject& uiObject) {
  const engine::Vec2 at = rt_.camera().canvasToScreen(uiObject.worldPosition().xy());
  rt_.pushPointer({engine::PointerPhase::Down, at});
  rt_.step();
  rt_.pushPointer({engine::PointerPhase::Up, at});
  rt_.step();
}

void ChildHand::hold(const engine::GameObject& uiObject, double seconds) {
  const engine::Vec2 at = rt_.camera().canvasToScreen(uiObject.worldPosition().xy());
  rt_.pushPointer({engine::PointerPhase::Down, at});
  rt_.advanceSeconds(seconds);
  rt_.pushPointer({engine::PointerPhase::Up, at});
  rt_.step();
}

void ChildHand::moveTo(engine::Vec2 target) {
  const engine::Vec2 d = target - finger_;
  const float distance = std::hypot(d.x, d.y);
  // Rounds up so that no move exceeds kPixelsPerFrame: 50 pixels give 3 moves of about 16.7. At
  // least one move is made, which also keeps the division below from dividing by zero when the
  // finger is already there.
  const int steps = std::max(1, static_cast<int>(std::ceil(distance / kPixelsPerFrame)));
  const engine::Vec2 from = finger_;
  for (int i = 1; i <= steps; ++i) {
    // Computed from the start point each time, so rounding does not build up and the last move
    // lands on the target.
    finger_ = from + d * (static_cast<float>(i) / static_cast<float>(steps));
    rt_.pushPointer({engine::PointerPhase::Move, finger_});
    rt_.step();
  }
}

void ChildHand::drag(const engine::GameObject& object, engine::Vec3 grip,
                     const std::vector<engine::Vec3>& targets) {
  // The finger goes down on the middle of what can be pressed, and keeps its distance to the
  // object's origin.
  const auto* box = object.get<engine::BoxCollider>();
  const engine::Vec3 press =
      box ? engine::Vec3{box->worldShape().center.x, box->worldShape().center.y, 0}
          : object.worldPosition();
  const engine::Vec3 fromOrigin = press - object.worldPosition();
  finger_ = screenOf(press);
  rt_.pushPointer({engine::PointerPhase::Down, finger_});
  rt_.step();
  // With the finger at t - grip + fromOrigin, the object's origin lies at t - grip, and the point
  // grip away from it lies on t.
  for (engine::Vec3 t : targets) moveTo(screenOf(t - grip + fromOrigin));
  rt_.pushPointer({engine::PointerPhase::Up, finger_});
  rt_.step();
}

void ChildHand::paint(const engine::GameObject& tool,
                      const std::vector<engine::GameObject*>& dots) {
  const engine::GameObject& tip = *tool.child(0);
  const engine::Vec3 grip = tip.worldPosition() - tool.worldPosition();
  std::vector<engine::Vec3> path;
  std::vector<bool> visited(dots.size(), false);
  engine::Vec3 at = tip.worldPosition();
  for (std::size_t n = 0; n < dots.size(); ++n) {
    std::size_t best = dots.size();
    float bestDistance = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < dots.size(); ++i) {
      if (visited[i]) continue;
      const engine::Vec3 d = dots[i]->worldPosition() - at;
      const float distance = std::hypot(d.x, d.y);
      // A strict comparison, so of two equally near dots the earlier in the list is taken.
      if (distance < bestDistance) {
        bestDistance = distance;
        best = i;
      }
    }
    visited[best] = true;
    at = dots[best]->worldPosition();
    path.push_back(at);
  }
  drag(tool, grip, path);
}

}  // namespace testing_support
