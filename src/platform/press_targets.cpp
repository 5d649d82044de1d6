/*
 * Finds which game object a press at a screen point lands on. The constructor takes stock of the
 * interface images and of the world objects that take presses, with their areas and shapes already
 * worked out; at() then tests a point against the images first and the world shapes after. An
 * instance therefore describes the scene as it stood when it was built, and a moved object needs a
 * new one.
 */
#include "platform/press_targets.hpp"

#include <algorithm>

#include "platform/behaviour.hpp"
#include "platform/game_object.hpp"
#include "platform/sprite_renderer.hpp"
#include "platform/ui.hpp"

namespace engine {

namespace {

bool takesPress(const GameObject& o) {
  if (o.get<Button>()) return true;
  bool handled = false;
  o.forEach<Behaviour>(
      [&](const Behaviour& b) { handled = handled || (b.enabled() && b.handlesPointer()); });
  return handled;
}

Rect screenRectOver(Vec2 a, Vec2 b) {
  // Sorted on each axis, so the corners may come in either order: (0, 5) and (3, 1) give (0, 1) to
  // (3, 5).
  return Rect{{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

int sortingOrderOf(const GameObject& o) {
  const auto* s = o.get<SpriteRenderer>();
  return s ? s->sortingOrder : 0;
}

}  // namespace

std::optional<Rect> pressArea(const GameObject& o, const Camera& camera) {
  if (const auto* image = o.get<UiImage>(); image && canvasOf(o)) {
    const Rect r = image->canvasRect();
    return screenRectOver(camera.canvasToScreen(r.min), camera.canvasToScreen(r.max));
  }
  const Collider* found = nullptr;
  o.forEach<Collider>([&](const Collider& c) {
    if (!found && c.enabled()) found = &c;
  });
  if (!found) return std::nullopt;
  const WorldShape s = found->worldShape();
  // A circle reaches its radius both ways: center (2, 1) with radius 0.5 spans (1.5, 0.5) to (2.5,
  // 1.5).
  const Vec2 half = s.circle ? Vec2{s.radius, s.radius} : s.half;
  return screenRectOver(camera.worldToScreen({s.center.x - half.x, s.center.y - half.y, 0}),
                        camera.worldToScreen({s.center.x + half.x, s.center.y + half.y, 0}));
}

PressTargets::PressTargets(const std::vector<GameObject*>& sceneOrder, const Camera& camera)
    : camera_(camera) {
  const std::vector<GameObject*> interface = interfaceDrawOrder(sceneOrder);
  // Walked from the last drawn to the first, so that at() meets the topmost image first and can
  // stop there.
  for (auto it = interface.rbegin(); it != interface.rend(); ++it) {
    GameObject* o = *it;
    const auto* image = o->get<UiImage>();
    if (!image || !image->enabled()) continue;
    const bool button = o->get<Button>() != nullptr;
    interface_.push_back({o, image->canvasRect(), button, !button && image->raycastTarget});
  }
  for (GameObject* o : sceneOrder) {
    if (!takesPress(*o) || canvasOf(*o)) continue;
    WorldTarget target{o, {}, sortingOrderOf(*o)};
    o->forEach<Collider>([&](const Collider& c) {
      if (c.enabled()) target.shapes.push_back(c.worldShape());
    });
    if (!target.shapes.empty()) world_.push_back(std::move(target));
  }
}

GameObject* PressTargets::at(Vec2 screen) const {
  const Vec2 canvasPoint = camera_.screenToCanvas(screen);
  for (const InterfaceImage& image : interface_) {
    if (!image.area.contains(canvasPoint)) continue;
    if (image.button) return image.object;
    if (image.swallows) return nullptr;
  }
  const Vec2 world = camera_.screenToWorld({screen.x, screen.y, 0}).xy();
  const WorldTarget* best = nullptr;
  for (const WorldTarget& target : world_) {
    bool hit = false;
    for (const WorldShape& shape : target.shapes) hit = hit || shape.contains(world);
    // With equal sorting orders the later object in scene order wins, hence >= and not >.
    if (hit && (!best || target.sortingOrder >= best->sortingOrder)) best = &target;
  }
  return best ? best->object : nullptr;
}

}  // namespace engine
