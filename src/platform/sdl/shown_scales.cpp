#include "platform/sdl/shown_scales.hpp"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "platform/class_registry.hpp"
#include "platform/particle_effect.hpp"
#include "platform/runtime.hpp"
#include "platform/sprite_renderer.hpp"
#include "platform/ui.hpp"

namespace engine::sdl {

namespace {

class Scales {
 public:
  Scales(const Runtime& runtime, const Screen& screen, ShownAt at)
      : runtime_(runtime),
        at_(at),
        worldPixels_(Camera(screen).pixelsPerUnit()),
        canvasPixels_(Camera(screen).canvasScale()) {}

  void addObject(const GameObject& o) {
    const Vec3 s = o.worldScale();
    const float grown = std::max({1.0f, std::abs(s.x), std::abs(s.y)});
    const float world = grown * zoomOf(&o) * worldPixels_;
    const bool onCanvas = canvasOf(o) != nullptr;
    for (const Component* c : o.components()) {
      if (const auto* sprite = componentAs<SpriteRenderer>(c); sprite && sprite->image) {
        add(*sprite->image, world / sprite->image->pixelsPerUnit);
        float& zoom = zoomOfKind_[kindOf(*sprite->image)];
        zoom = std::max(zoom, zoomOf(&o));
      } else if (const auto* ui = componentAs<UiImage>(c); ui && ui->picture) {
        const Image& p = *ui->picture;
        const float pixels = onCanvas ? grown * canvasPixels_ : world;
        const Vec2 size = ui->shownSize();
        add(p, pixels * std::max(size.x / static_cast<float>(std::max(p.width, 1)),
                                 size.y / static_cast<float>(std::max(p.height, 1))));
      } else if (const auto* mask = componentAs<SpriteMask>(c); mask && mask->image) {
        add(*mask->image, 1);
      } else if (const auto* effect = componentAs<ParticleEffect>(c); effect && effect->image) {
        add(*effect->image, 1);
      } else if (const auto* behaviour = componentAs<Behaviour>(c)) {
        addFields(*behaviour);
      }
    }
  }

  std::map<std::string, float> take() {
    // A picture named in a field stands in for one of its size and density that a sprite
    // shows, at that sprite's zoom; without one, it may go anywhere.
    for (const ImageRef& image : inFields_) {
      const auto kind = zoomOfKind_.find(kindOf(*image));
      const float zoom = kind != zoomOfKind_.end() ? kind->second : zoomOf(nullptr);
      add(*image, zoom * worldPixels_ / image->pixelsPerUnit);
    }
    for (auto& [file, scale] : scales_) scale = std::clamp(scale, 1e-3f, 1.0f);
    return std::move(scales_);
  }

 private:
  // The object's greatest zoom, or the scene's (nullptr); 1 when only now counts.
  float zoomOf(const GameObject* o) const {
    if (at_ == ShownAt::Now) return 1;
    return o ? runtime_.greatestZoom(*o) : runtime_.greatestZoom();
  }
  void add(const Image& image, float scale) {
    // A file met for the first time starts at 0, so its first ratio above that is taken.
    float& kept = scales_[image.file];
    kept = std::max(kept, scale);
  }
  void addFields(const Behaviour& behaviour) {
    if (!behaviour.classInfo()) return;
    for (const FieldInfo& field : behaviour.classInfo()->fields()) {
      if (field.type != FieldType::Image) continue;
      const FieldValue value = field.get(behaviour);
      if (const auto* image = std::get_if<ImageRef>(&value); image && *image) {
        inFields_.push_back(*image);
      }
    }
  }

  // A picture's size and density: pictures alike in them stand in for one another.
  using Kind = std::tuple<int, int, float>;
  static Kind kindOf(const Image& image) {
    return {image.width, image.height, image.pixelsPerUnit};
  }

  const Runtime& runtime_;
  const ShownAt at_;
  const float worldPixels_;   // screen pixels per world unit, unzoomed
  const float canvasPixels_;  // screen pixels per canvas pixel
  std::map<std::string, float> scales_;
  std::vector<ImageRef> inFields_;
  std::map<Kind, float> zoomOfKind_;  // the greatest zoom of the sprites showing each kind
};

}  // namespace

std::map<std::string, float> shownScales(const Runtime& runtime, const Screen& screen, ShownAt at) {
  Scales scales(runtime, screen, at);
  for (const GameObject* o : runtime.objects(true)) scales.addObject(*o);
  return scales.take();
}

}  // namespace engine::sdl
