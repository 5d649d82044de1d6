/*
 * Copies sprite renderers and masks, and measures both with one helper that reads the object's
 * world transform at each call.
 */
#include "platform/sprite_renderer.hpp"

#include "platform/game_object.hpp"

namespace engine {

namespace {
Rect imageBounds(const GameObject& o, const ImageRef& image) {
  const Vec3 p = o.worldPosition();
  // Must come before the size is read through `image`. Both corners are the object's position, so
  // the area is zero.
  if (!image) return {p.xy(), p.xy()};
  const Vec3 s = o.worldScale();
  // An image 2 wide at scale 3 measures 6 before the turn about z.
  return orientedBounds(p.xy(), image->worldWidth() * s.x, image->worldHeight() * s.y,
                        o.worldRotation().z);
}
}  // namespace

std::unique_ptr<Component> SpriteRenderer::clone() const {
  return copySettings(*this, &SpriteRenderer::image, &SpriteRenderer::color, &SpriteRenderer::drawn,
                      &SpriteRenderer::sortingOrder, &SpriteRenderer::maskMode);
}

Rect SpriteRenderer::worldBounds() const {
  return imageBounds(gameObject(), image);
}

std::unique_ptr<Component> SpriteMask::clone() const {
  return copySettings(*this, &SpriteMask::image);
}

Rect SpriteMask::worldBounds() const {
  return imageBounds(gameObject(), image);
}

}  // namespace engine
