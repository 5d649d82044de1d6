#include "platform/sdl/frame_contents.hpp"

#include <algorithm>

#include "platform/particle_effect.hpp"
#include "platform/runtime.hpp"
#include "platform/sprite_renderer.hpp"
#include "platform/ui.hpp"

namespace engine::sdl {

std::vector<ImageRef> FrameContents::images() const {
  std::vector<ImageRef> out;
  auto add = [&out](const ImageRef& image) {
    if (image && std::find(out.begin(), out.end(), image) == out.end()) out.push_back(image);
  };
  for (const SpriteMask* m : masks) add(m->image);
  for (const SpriteRenderer* s : sprites) add(s->image);
  for (const ParticleEffect* p : particles) add(p->image);
  for (const InterfaceItem& item : interface) {
    if (const auto* image = std::get_if<const UiImage*>(&item)) add((*image)->picture);
    if (const auto* p = std::get_if<const ParticleEffect*>(&item)) add((*p)->image);
  }
  return out;
}

FrameContents frameContents(const Runtime& runtime) {
  FrameContents out;
  const std::vector<GameObject*> all = runtime.objects();
  for (const GameObject* o : all) {
    if (canvasOf(*o)) continue;
    for (const Component* c : o->components()) {
      if (!c->enabled()) continue;
      if (const auto* s = dynamic_cast<const SpriteRenderer*>(c); s && s->drawn && s->image) {
        out.sprites.push_back(s);
      }
      if (const auto* m = dynamic_cast<const SpriteMask*>(c); m && m->image) out.masks.push_back(m);
      if (const auto* p = dynamic_cast<const ParticleEffect*>(c)) out.particles.push_back(p);
      if (const auto* i = dynamic_cast<const UiImage*>(c)) out.worldImages.push_back(i);
    }
  }
  std::stable_sort(out.sprites.begin(), out.sprites.end(),
                   [](const SpriteRenderer* a, const SpriteRenderer* b) {
                     return a->sortingOrder < b->sortingOrder;
                   });
  // The same order in which presses find the interface's buttons.
  for (const GameObject* o : interfaceDrawOrder(all)) {
    for (const Component* c : o->components()) {
      if (!c->enabled()) continue;
      if (const auto* image = dynamic_cast<const UiImage*>(c)) out.interface.emplace_back(image);
      if (const auto* text = dynamic_cast<const Text*>(c)) out.interface.emplace_back(text);
      if (const auto* p = dynamic_cast<const ParticleEffect*>(c)) out.interface.emplace_back(p);
    }
  }
  return out;
}

}  // namespace engine::sdl
