/*
 * Works out where on the screen an object can be pressed. The area comes from its interface image
 * under a canvas or, failing that, from a collider; pressCentre takes the middle of that area, and
 * reachablePoint asks the press targets whether a press there lands on the object. If it does not,
 * points of a grid over the same area are tried, working outwards. Nothing is kept between calls,
 * so an answer holds only for the camera and scene of that moment.
 */
#include "driver/screen_points.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/collider.hpp"
#include "platform/game_object.hpp"
#include "platform/press_targets.hpp"
#include "platform/rect.hpp"
#include "platform/runtime.hpp"
#include "platform/ui.hpp"

namespace makeover::driver {

using engine::Vec2;

namespace {

// Six steps give seven positions per axis, both edges included, so 49 candidates in all.
constexpr int kGridSteps = 6;       // per axis, over the object's area
constexpr float kFingerPixels = 4;  // what is narrower on screen cannot be touched

const engine::Collider* firstEnabledCollider(const engine::GameObject& o) {
  const engine::Collider* found = nullptr;
  o.forEach<engine::Collider>([&](const engine::Collider& c) {
    if (!found && c.enabled()) found = &c;
  });
  return found;
}

// The object's press area in screen pixels (min and max corners), or nothing.
std::optional<engine::Rect> screenArea(engine::Runtime& rt, const engine::GameObject& o) {
  const engine::Camera& camera = rt.camera();
  if (const auto* image = o.get<engine::UiImage>(); image && engine::canvasOf(o)) {
    const engine::Rect r = image->canvasRect();
    const Vec2 a = camera.canvasToScreen(r.min);
    const Vec2 b = camera.canvasToScreen(r.max);
    // The conversion may flip an axis, so the corners are sorted again; otherwise a width or
    // height could come out negative and fail the finger-size test.
    return engine::Rect{{std::min(a.x, b.x), std::min(a.y, b.y)},
                        {std::max(a.x, b.x), std::max(a.y, b.y)}};
  }
  if (const engine::Collider* c = firstEnabledCollider(o)) {
    const engine::WorldShape s = c->worldShape();
    // A circle is boxed by its radius, so the corners of the resulting area lie outside the shape
    // itself.
    const Vec2 half = s.circle ? Vec2{s.radius, s.radius} : s.half;
    const Vec2 a = worldToScreen(rt, s.center - half);
    const Vec2 b = worldToScreen(rt, s.center + half);
    return engine::Rect{{std::min(a.x, b.x), std::min(a.y, b.y)},
                        {std::max(a.x, b.x), std::max(a.y, b.y)}};
  }
  return std::nullopt;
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

Vec2 pressCentre(engine::Runtime& rt, const engine::GameObject& object) {
  if (const auto area = screenArea(rt, object)) return area->center();
  const engine::Camera& camera = rt.camera();
  const Vec2 at = object.worldPosition().xy();
  return engine::canvasOf(object) ? camera.canvasToScreen(at) : worldToScreen(rt, at);
}

std::optional<Vec2> reachablePoint(engine::Runtime& rt, const engine::PressTargets& presses,
                                   const engine::GameObject& object) {
  const auto area = screenArea(rt, object);
  // One narrow side is enough to refuse: an area of 200 by 3 pixels yields nothing, even with its
  // centre free. An object without an area skips this test.
  if (area && (area->width() < kFingerPixels || area->height() < kFingerPixels)) {
    return std::nullopt;
  }
  auto reaches = [&](Vec2 p) { return onScreen(rt, p) && presses.at(p) == &object; };
  const Vec2 centre = pressCentre(rt, object);
  if (reaches(centre)) return centre;
  // Without an area the object's position was the only candidate, and it has just failed.
  if (!area) return std::nullopt;
  std::vector<Vec2> grid;
  for (int i = 0; i <= kGridSteps; ++i) {
    for (int j = 0; j <= kGridSteps; ++j) {
      // The casts avoid integer division: i = 3 gives 3 / 6 = 0.5, the middle, while 0 and 6 fall
      // on the edges.
      const float u = static_cast<float>(i) / kGridSteps, v = static_cast<float>(j) / kGridSteps;
      grid.push_back(
          {engine::lerp(area->min.x, area->max.x, u), engine::lerp(area->min.y, area->max.y, v)});
    }
  }
  auto distance = [&](Vec2 p) { return std::hypot(p.x - centre.x, p.y - centre.y); };
  std::sort(grid.begin(), grid.end(), [&](Vec2 a, Vec2 b) { return distance(a) < distance(b); });
  for (Vec2 p : grid) {
    if (reaches(p)) return p;
  }
  return std::nullopt;
}

}  // namespace makeover::driver
