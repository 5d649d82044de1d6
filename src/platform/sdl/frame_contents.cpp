/*
 * Turns the scene into drawing lists in two stages. walk sorts the enabled world components by
 * kind and sets canvas objects aside; gather repeats that only when the layout version has moved,
 * then filters and orders the kept pointers by their present fields. The kept pointers are raw, so
 * the version must change before the next gather whenever an object or component goes away.
 */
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
    // A linear search instead of a set keeps the order of first appearance; empty references are
    // skipped.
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
  // The result is copied out before the temporary gatherer, which owns the contents, is destroyed.
  return FrameGatherer().gather(runtime);
}

void FrameGatherer::walk(const Runtime& runtime) {
  sprites_.clear();
  masks_.clear();
  worldImages_.clear();
  particles_.clear();
  onCanvas_.clear();
  for (GameObject* o : runtime.objects()) {
    if (canvasOf(*o)) {
      // Only the object is kept: its components are looked at anew in each gather.
      onCanvas_.push_back(o);
      continue;
    }
    // Visited in place: a list of each object's components would cost more than the rest.
    o->forEach<Component>([this](const Component& component) {
      const Component* c = &component;
      // For world components this is read only during a walk, so switching one on or off must
      // change the layout version to show.
      if (!c->enabled()) return;
      if (const auto* s = componentAs<SpriteRenderer>(c)) {
        sprites_.push_back(s);
      } else if (const auto* m = componentAs<SpriteMask>(c)) {
        masks_.push_back(m);
      } else if (const auto* p = componentAs<ParticleEffect>(c)) {
        particles_.push_back(p);
      } else if (const auto* i = componentAs<UiImage>(c)) {
        worldImages_.push_back(i);
      }
    });
  }
  walked_ = true;
  layout_ = runtime.layoutVersion();
}

const FrameContents& FrameGatherer::gather(const Runtime& runtime) {
  // walked_ is needed because layout_ starts at 0, which could equal the runtime's version before
  // any walk.
  if (!walked_ || runtime.layoutVersion() != layout_) walk(runtime);
  FrameContents& out = contents_;
  out.sprites.clear();
  for (const SpriteRenderer* s : sprites_) {
    if (s->drawn && s->image) out.sprites.push_back(s);
  }
  // Must be stable to keep scene order within ties: A, B, C with orders 5, 0, 5 come out as B, A,
  // C.
  std::stable_sort(out.sprites.begin(), out.sprites.end(),
                   [](const SpriteRenderer* a, const SpriteRenderer* b) {
                     return a->sortingOrder < b->sortingOrder;
                   });
  out.masks.clear();
  for (const SpriteMask* m : masks_) {
    if (m->image) out.masks.push_back(m);
  }
  // Copied unfiltered: unlike sprites and masks, these may still lack a picture.
  out.worldImages = worldImages_;
  out.particles = particles_;
  // The same order in which presses find the interface's buttons.
  out.interface.clear();
  // Worked out on every call, because a canvas's sorting order can change without a new walk.
  for (const GameObject* o : interfaceDrawOrder(onCanvas_)) {
    o->forEach<Component>([&out](const Component& component) {
      const Component* c = &component;
      if (!c->enabled()) return;
      if (const auto* image = componentAs<UiImage>(c)) {
        out.interface.emplace_back(image);
      } else if (const auto* text = componentAs<Text>(c)) {
        out.interface.emplace_back(text);
      } else if (const auto* p = componentAs<ParticleEffect>(c)) {
        out.interface.emplace_back(p);
      }
    });
  }
  return out;
}

}  // namespace engine::sdl
