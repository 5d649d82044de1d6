#include "flow/fit_to_screen.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/class_registry.hpp"
#include "platform/runtime.hpp"
#include "platform/sprite_renderer.hpp"

namespace makeover {

void FitToScreen::onSetup() {
  const engine::Rect bounds = gameObject().require<engine::SpriteRenderer>("sprite").worldBounds();
  if (bounds.width() <= 0 || bounds.height() <= 0) {
    throw std::runtime_error("the sprite has no size to fit: " + gameObject().name() + "");
  }
  // The screen's far corner, seen from a camera centred on the origin, lies half the visible
  // width and height away. Screen y runs downwards, so that corner is the lower right one:
  // its distances, not its signs, give the visible size.
  const engine::Camera& camera = runtime().camera();
  const engine::Screen& screen = runtime().screen();
  const engine::Vec3 corner = camera.screenToWorld(
      {static_cast<float>(screen.width), static_cast<float>(screen.height), camera.position.z});
  const float visibleWidth = 2 * std::abs(corner.x);
  const float visibleHeight = 2 * std::abs(corner.y);
  float sx = visibleWidth / bounds.width();
  float sy = visibleHeight / bounds.height();
  if (keepAspectRatio) sx = sy = std::max(sx, sy);
  gameObject().setLocalScale({sx, sy, 1});
}

void FitToScreen::registerClass(engine::ClassRegistry& registry) {
  registry.add<FitToScreen>("strechSprite").field("KeepAspectRatio", &FitToScreen::keepAspectRatio);
}

}  // namespace makeover
