/*
 * Converts between the scene and screen pixels and finds where a press on an object would land.
 * Conversions go through the runtime's camera: places under a canvas take canvasToScreen, others
 * worldToScreen. reachablePoint starts from pressCentre and, when a press there does not reach the
 * object, tries a grid over its press area until the given press targets name that object.
 */
#include "driver/screen_points.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/game_object.hpp"
#include "platform/press_targets.hpp"
#include "platform/rect.hpp"
#include "platform/runtime.hpp"
#include "platform/sprite_renderer.hpp"
#include "platform/ui.hpp"

namespace makeover::driver {

using engine::Vec2;

namespace {

constexpr int kGridSteps = 6;       // per axis, over the object's area
constexpr float kFingerPixels = 4;  // what is narrower on screen cannot be touched

// The screen rectangle over two corners of an area given in canvas pixels or world units.
engine::Rect screenRectOver(Vec2 a, Vec2 b) {
  // Screen y runs downwards, so a converted min corner need not stay the smaller one; sorting the
  // coordinates again keeps width and height from going negative.
  return engine::Rect{{std::min(a.x, b.x), std::min(a.y, b.y)},
                      {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

engine::Rect screenRectOfCanvas(const engine::Camera& camera, const engine::Rect& r) {
  return screenRectOver(camera.canvasToScreen(r.min), camera.canvasToScreen(r.max));
}

engine::Rect screenRectOfWorld(engine::Runtime& rt, const engine::Rect& r) {
  return screenRectOver(worldToScreen(rt, r.min), worldToScreen(rt, r.max));
}

bool onScreen(engine::Runtime& rt, Vec2 p) {
  const engine::Screen& s = rt.screen();
  return p.x >= 0 && p.y >= 0 && p.x <= static_cast<float>(s.width) &&
         p.y <= static_cast<float>(s.height);
}

}  // namespace

Vec2 worldToScreen(engine::Runtime& rt, Vec2 world) {
  return rt.camera().worldToScreen({world.x, world.y, 0});
}

Vec2 screenToWorld(engine::Runtime& rt, Vec2 screen) {
  return rt.camera().screenToWorld({screen.x, screen.y, 0}).xy();
}

std::optional<engine::Rect> drawnArea(engine::Runtime& rt, const engine::GameObject& o) {
  const bool onCanvas = engine::canvasOf(o) != nullptr;
  const engine::Vec3 scale = o.worldScale();
  // A box of `size` at the object, in canvas pixels on a canvas, else in world units.
  auto box = [&](Vec2 size) {
    const engine::Rect r = engine::orientedBounds(o.worldPosition().xy(), size.x * scale.x,
                                                  size.y * scale.y, o.worldRotation().z);
    return onCanvas ? screenRectOfCanvas(rt.camera(), r) : screenRectOfWorld(rt, r);
  };
  // A sprite renderer without an image falls through to the interface image and then the text.
  if (const auto* s = o.get<engine::SpriteRenderer>(); s && s->image) {
    return screenRectOfWorld(rt, s->worldBounds());
  }
  if (const auto* image = o.get<engine::UiImage>()) return box(image->size);
  if (const auto* text = o.get<engine::Text>()) return box(text->size);
  return std::nullopt;
}

Vec2 pressCentre(engine::Runtime& rt, const engine::GameObject& object) {
  if (const auto area = engine::pressArea(object, rt.camera())) return area->center();
  const engine::Camera& camera = rt.camera();
  const Vec2 at = object.worldPosition().xy();
  return engine::canvasOf(object) ? camera.canvasToScreen(at) : worldToScreen(rt, at);
}

std::optional<Vec2> reachablePoint(engine::Runtime& rt, const engine::PressTargets& presses,
                                   const engine::GameObject& object) {
  const auto area = engine::pressArea(object, rt.camera());
  // An area 40 pixels wide but 3 high is refused before any point is tried. An object with no area
  // passes this test, but can then be reached only at its centre.
  if (area && (area->width() < kFingerPixels || area->height() < kFingerPixels)) {
    return std::nullopt;
  }
  // The press must go to this very object: a hit on a child or on a cover does not count.
  auto reaches = [&](Vec2 p) { return onScreen(rt, p) && presses.at(p) == &object; };
  const Vec2 centre = pressCentre(rt, object);
  if (reaches(centre)) return centre;
  if (!area) return std::nullopt;
  std::vector<Vec2> grid;
  // Both ends are included, giving 7 by 7 points: an area from x 100 to 160 is tried at 100, 110
  // and so on up to 160.
  for (int i = 0; i <= kGridSteps; ++i) {
    for (int j = 0; j <= kGridSteps; ++j) {
      const float u = static_cast<float>(i) / kGridSteps, v = static_cast<float>(j) / kGridSteps;
      grid.push_back(
          {engine::lerp(area->min.x, area->max.x, u), engine::lerp(area->min.y, area->max.y, v)});
    }
  }
  auto distance = [&](Vec2 p) { return std::hypot(p.x - centre.x, p.y - centre.y); };
  // Sorted so that the first point that reaches is also the one nearest to the centre.
  std::sort(grid.begin(), grid.end(), [&](Vec2 a, Vec2 b) { return distance(a) < distance(b); });
  for (Vec2 p : grid) {
    if (reaches(p)) return p;
  }
  return std::nullopt;
}

}  // namespace makeover::driver
