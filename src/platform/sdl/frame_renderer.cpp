#include "platform/sdl/frame_renderer.hpp"

#include <algorithm>
#include <cmath>

#include "platform/camera.hpp"
#include "platform/particle_effect.hpp"
#include "platform/runtime.hpp"
#include "platform/sdl/blend_modes.hpp"
#include "platform/sdl/fill_shape.hpp"
#include "platform/sdl/frame_contents.hpp"
#include "platform/sdl/scene_assets.hpp"
#include "platform/sprite_renderer.hpp"
#include "platform/ui.hpp"

namespace engine::sdl {

namespace {

const std::vector<Vec2> kUnitSquare = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

// A parallelogram on the target: the unit square's point (u, v), v upwards, lies at
// origin + across * u + up * v.
struct Quad {
  Vec2 origin, across, up;
  Vec2 at(Vec2 uv) const { return origin + across * uv.x + up * uv.y; }
};

// The whole pixels that quads cover, within a target.
class PixelBounds {
 public:
  void add(const Quad& q) {
    for (Vec2 p : {q.at({0, 0}), q.at({1, 0}), q.at({0, 1}), q.at({1, 1})}) {
      min_ = {std::min(min_.x, p.x), std::min(min_.y, p.y)};
      max_ = {std::max(max_.x, p.x), std::max(max_.y, p.y)};
    }
  }
  // Empty when nothing was added or it all lies outside the target.
  SDL_Rect within(int width, int height) const {
    const int x0 = std::max(0, static_cast<int>(std::floor(min_.x)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(min_.y)) - 1);
    const int x1 = std::min(width, static_cast<int>(std::ceil(max_.x)) + 1);
    const int y1 = std::min(height, static_cast<int>(std::ceil(max_.y)) + 1);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  }

 private:
  Vec2 min_{1e30f, 1e30f}, max_{-1e30f, -1e30f};
};

// The rectangle of `half` extents around an object's origin, through its transform and then
// `toTarget` (world or canvas to target pixels).
template <class ToTarget>
Quad placedQuad(const GameObject& object, Vec2 half, ToTarget toTarget) {
  const Affine t = object.localToWorld();
  const Vec2 lowLeft = toTarget(t.apply({-half.x, -half.y, 0}));
  const Vec2 lowRight = toTarget(t.apply({half.x, -half.y, 0}));
  const Vec2 highLeft = toTarget(t.apply({-half.x, half.y, 0}));
  return {lowLeft, lowRight - lowLeft, highLeft - lowLeft};
}

Quad centredQuad(Vec2 centre, Vec2 half, const Camera& camera, bool canvas) {
  auto toTarget = [&](Vec2 p) {
    return canvas ? camera.canvasToScreen(p) : camera.worldToScreen({p.x, p.y, 0});
  };
  const Vec2 lowLeft = toTarget({centre.x - half.x, centre.y - half.y});
  const Vec2 lowRight = toTarget({centre.x + half.x, centre.y - half.y});
  const Vec2 highLeft = toTarget({centre.x - half.x, centre.y + half.y});
  return {lowLeft, lowRight - lowLeft, highLeft - lowLeft};
}

Uint8 channel(float v) {
  return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Vertex colours multiply premultiplied texels, so they are premultiplied too.
SDL_Color premultiplied(Color c) {
  const float a = std::clamp(c.a, 0.0f, 1.0f);
  return {channel(c.r * a), channel(c.g * a), channel(c.b * a), channel(a)};
}

// Draws the polygon (unit square coordinates, a fan from its first point) of the quad with the
// texture's matching part, or in plain colour without a texture.
void drawPolygon(SDL_Renderer* renderer, SDL_Texture* texture, const Quad& quad,
                 const std::vector<Vec2>& polygon, Color color) {
  if (polygon.size() < 3 || color.a <= 0) return;
  const SDL_Color tint = premultiplied(color);
  std::vector<SDL_Vertex> vertices;
  vertices.reserve(polygon.size());
  for (Vec2 uv : polygon) {
    const Vec2 p = quad.at(uv);
    vertices.push_back({{p.x, p.y}, tint, {uv.x, 1 - uv.y}});
  }
  std::vector<int> indices;
  indices.reserve((polygon.size() - 2) * 3);
  for (int i = 1; i + 1 < static_cast<int>(polygon.size()); ++i) {
    indices.insert(indices.end(), {0, i, i + 1});
  }
  SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()),
                     indices.data(), static_cast<int>(indices.size()));
}

Vec2 halfSize(const Image& image) {
  return {image.worldWidth() / 2, image.worldHeight() / 2};
}

}  // namespace

FrameRenderer::FrameRenderer(SDL_Renderer* renderer, Log& log)
    : renderer_(renderer), images_(renderer, log), texts_(renderer, log), masks_(renderer) {}

void FrameRenderer::setContentDirectory(const std::filesystem::path& directory) {
  images_.setContentDirectory(directory);
  texts_.setFontFile(directory / TextCache::kFontFile);
  preparedScene_ = -1;
}

SDL_Texture* FrameRenderer::textureOf(const ImageRef& image) {
  if (!image) return nullptr;
  SDL_Texture* texture = images_.texture(*image);
  if (!texture) {
    const std::string* why = images_.failure(image->file);
    if (why && std::find(missing_.begin(), missing_.end(), *why) == missing_.end()) {
      missing_.push_back(*why);
    }
  }
  return texture;
}

bool FrameRenderer::draw(Runtime& runtime, SDL_Texture* target, int width, int height,
                         std::string& error) {
  missing_.clear();
  if (runtime.sceneIndex() != preparedScene_) {
    images_.keepOnly(sceneAssets(runtime).images);
    preparedScene_ = runtime.sceneIndex();
  }
  if (!masks_.prepare(width, height, target, error)) return false;
  if (SDL_SetRenderTarget(renderer_, target) != 0) {
    error = std::string("cannot draw into the frame: ") + SDL_GetError();
    return false;
  }
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_SetRenderDrawBlendMode(renderer_, premultipliedOver());

  const Screen screen{width, height};
  Camera camera(screen);
  camera.position = runtime.camera().position;
  const FrameContents contents = frameContents(runtime);
  drawWorld(contents, camera);
  drawInterface(contents, camera);
  texts_.endFrame();
  return true;
}

void FrameRenderer::drawWorld(const FrameContents& contents, const Camera& camera) {
  auto toTarget = [&camera](Vec3 world) { return camera.worldToScreen(world); };
  auto quadOf = [&](const SpriteRenderer& s) {
    return placedQuad(s.gameObject(), halfSize(*s.image), toTarget);
  };
  auto drawSprite = [&](const SpriteRenderer& s) {
    if (SDL_Texture* texture = textureOf(s.image)) {
      drawPolygon(renderer_, texture, quadOf(s), kUnitSquare, s.color);
    }
  };

  const bool anyMasked = std::any_of(contents.sprites.begin(), contents.sprites.end(),
                                     [](const auto* s) { return s->maskMode != MaskMode::None; });
  const bool masked = anyMasked && !contents.masks.empty();
  if (masked) {
    masks_.beginCoverage();
    for (const SpriteMask* m : contents.masks) {
      if (SDL_Texture* texture = textureOf(m->image)) {
        drawPolygon(renderer_, texture, placedQuad(m->gameObject(), halfSize(*m->image), toTarget),
                    kUnitSquare, {});
      }
    }
    masks_.endCoverage();
  }

  const auto& sprites = contents.sprites;
  for (std::size_t i = 0; i < sprites.size();) {
    // A run of sprites of one mask mode is one layer.
    const MaskMode mode = sprites[i]->maskMode;
    std::size_t end = i + 1;
    while (end < sprites.size() && sprites[end]->maskMode == mode) ++end;
    if (mode == MaskMode::None || (!masked && mode == MaskMode::Outside)) {
      for (std::size_t k = i; k < end; ++k) drawSprite(*sprites[k]);
    } else if (masked) {
      PixelBounds bounds;
      for (std::size_t k = i; k < end; ++k) bounds.add(quadOf(*sprites[k]));
      const SDL_Rect area = bounds.within(camera.screen().width, camera.screen().height);
      if (area.w > 0 && area.h > 0) {
        masks_.beginLayer(area);
        for (std::size_t k = i; k < end; ++k) drawSprite(*sprites[k]);
        masks_.endLayer(mode);
      }
    }  // else Inside sprites with no mask anywhere: nothing shows
    i = end;
  }

  for (const ParticleEffect* effect : contents.particles) drawParticles(*effect, camera, false);
}

void FrameRenderer::drawParticles(const ParticleEffect& effect, const Camera& camera,
                                  bool onCanvas) {
  SDL_Texture* texture = textureOf(effect.image);
  if (effect.image && !texture) return;
  const Vec2 half{effect.size / 2, effect.size / 2};
  for (const Particle& p : effect.particles()) {
    Color c = effect.color;
    c.a *= 1 - p.age / effect.lifetime;  // fades out over its life
    drawPolygon(renderer_, texture, centredQuad(p.position, half, camera, onCanvas), kUnitSquare,
                c);
  }
}

void FrameRenderer::drawInterface(const FrameContents& contents, const Camera& camera) {
  auto toTarget = [&camera](Vec3 canvas) { return camera.canvasToScreen(canvas.xy()); };
  for (const InterfaceItem& item : contents.interface) {
    if (const auto* image = std::get_if<const UiImage*>(&item)) {
      const UiImage& ui = **image;
      SDL_Texture* texture = textureOf(ui.picture);
      if (ui.picture && !texture) continue;  // a missing picture is not a plain rectangle
      drawPolygon(renderer_, texture, placedQuad(ui.gameObject(), ui.size * 0.5f, toTarget),
                  fillPolygon(ui.fillMethod, ui.fill), ui.color);
    } else if (const auto* text = std::get_if<const Text*>(&item)) {
      const Text& t = **text;
      if (!(t.fontSize > 0)) continue;
      const float scale = std::abs(t.gameObject().worldScale().y) * camera.canvasScale();
      const int pixelSize =
          std::min(static_cast<int>(std::lround(t.fontSize * scale)), TextCache::kLargestPixelSize);
      if (pixelSize <= 0) continue;
      // Texture pixels per canvas unit of the object's own frame.
      const float density = static_cast<float>(pixelSize) / t.fontSize;
      auto rendered =
          texts_.render(t.text, pixelSize, static_cast<int>(std::lround(t.size.x * density)));
      if (!rendered) continue;
      const Vec2 half{static_cast<float>(rendered->width) / density / 2,
                      static_cast<float>(rendered->height) / density / 2};
      drawPolygon(renderer_, rendered->texture, placedQuad(t.gameObject(), half, toTarget),
                  kUnitSquare, t.color);
    } else if (const auto* particles = std::get_if<const ParticleEffect*>(&item)) {
      drawParticles(**particles, camera, true);
    }
  }
}

}  // namespace engine::sdl
