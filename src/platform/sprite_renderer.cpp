#include "platform/sprite_renderer.hpp"

#include "platform/game_object.hpp"

namespace engine {

namespace {
Rect imageBounds(const GameObject& o, const ImageRef& image) {
  const Vec3 p = o.worldPosition();
  if (!image) return {p.xy(), p.xy()};
  const Vec3 s = o.worldScale();
  return orientedBounds(p.xy(), image->worldWidth() * s.x, image->worldHeight() * s.y,
                        o.worldRotation().z);
}
}  // namespace

std::unique_ptr<Component> SpriteRenderer::clone() const {
  auto c = std::make_unique<SpriteRenderer>();
  c->image = image;
  c->color = color;
  c->drawn = drawn;
  c->sortingOrder = sortingOrder;
  c->maskMode = maskMode;
  return c;
}

Rect SpriteRenderer::worldBounds() const {
  return imageBounds(gameObject(), image);
}

std::unique_ptr<Component> SpriteMask::clone() const {
  auto c = std::make_unique<SpriteMask>();
  c->image = image;
  return c;
}

Rect SpriteMask::worldBounds() const {
  return imageBounds(gameObject(), image);
}

}  // namespace engine
