/*
 * Collects what a frame shows from the runtime's objects and puts it in drawing order.
 * FrameGatherer splits this in two: walk() sorts objects and components into lists, kept until the
 * layout version changes, and gather() filters and orders them for each frame. FrameContents then
 * answers which pictures are needed and which interface image covers the target. The lists hold
 * plain pointers, so the components must outlive their use.
 */
#include "platform/sdl/frame_contents.hpp"

#include <algorithm>

#include "platform/particle_effect.hpp"
#include "platform/runtime.hpp"
#include "platform/sdl/placed_quad.hpp"
#include "platform/sprite_renderer.hpp"
#include "platform/ui.hpp"

namespace engine::sdl {

std::vector<ImageRef> FrameContents::images() const {
  std::vector<ImageRef> out;
  auto add = [&out](const ImageRef& image) {
    // The search keeps the order of first use, which a set would lose.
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

// Starts at `first`, so that a caller can leave out what a covering image hides.
std::vector<ImageRef> FrameContents::interfaceImages(std::size_t first) const {
  std::vector<ImageRef> out;
  for (std::size_t i = first; i < interface.size(); ++i) {
    ImageRef image;
    if (const auto* ui = std::get_if<const UiImage*>(&interface[i])) image = (*ui)->picture;
    if (const auto* p = std::get_if<const ParticleEffect*>(&interface[i])) image = (*p)->image;
    // A text leaves `image` null and adds nothing.
    if (image && std::find(out.begin(), out.end(), image) == out.end()) out.push_back(image);
  }
  return out;
}

std::optional<std::size_t> FrameContents::coveringImage(const Camera& camera,
                                                        std::size_t below) const {
  const int width = camera.screen().width, height = camera.screen().height;
  auto toTarget = [&camera](Vec3 canvas) { return camera.canvasToScreen(canvas.xy()); };
  // Runs from the topmost item under `below` down to 0: with 3 items and `below` 5, it starts at
  // 2. Passing the index found back in as `below` finds the next cover beneath it.
  for (std::size_t i = std::min(below, interface.size()); i-- > 0;) {
    const auto* image = std::get_if<const UiImage*>(&interface[i]);
    if (!image) continue;
    const UiImage& ui = **image;
    // A see-through tint or a partial fill lets things show. Whether the picture's own pixels do
    // is not tested here, so the caller must check that.
    if (!ui.picture || ui.color.a < 1 || (ui.fillMethod != FillMethod::None && ui.fill < 1)) {
      continue;
    }
    if (coversTarget(placedQuad(ui.gameObject(), ui.shownSize() * 0.5f, toTarget), width, height)) {
      return i;
    }
  }
  return std::nullopt;
}

FrameContents frameContents(const Runtime& runtime) {
  // The result is copied out, as the reference gather() returns points into the temporary
  // gatherer.
  return FrameGatherer().gather(runtime);
}

void FrameGatherer::walk(const Runtime& runtime) {
  sprites_.clear();
  masks_.clear();
  worldImages_.clear();
  particles_.clear();
  onCanvas_.clear();
  for (GameObject* o : runtime.objects()) {
    // Objects on a canvas are kept whole; gather() looks through their components for every frame.
    if (canvasOf(*o)) {
      onCanvas_.push_back(o);
      continue;
    }
    // Visited in place: a list of each object's components would cost more than the rest.
    o->forEach<Component>([this](const Component& component) {
      const Component* c = &component;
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

// Returns the gatherer's own contents, which the next call overwrites.
const FrameContents& FrameGatherer::gather(const Runtime& runtime) {
  if (!walked_ || runtime.layoutVersion() != layout_) walk(runtime);
  FrameContents& out = contents_;
  out.sprites.clear();
  for (const SpriteRenderer* s : sprites_) {
    // Checked for every frame, so a change to either shows without a new walk.
    if (s->drawn && s->image) out.sprites.push_back(s);
  }
  // Stable, so equal orders keep the order of the walk: A, B, C with orders 1, 0, 1 become B, A,
  // C.
  std::stable_sort(out.sprites.begin(), out.sprites.end(),
                   [](const SpriteRenderer* a, const SpriteRenderer* b) {
                     return a->sortingOrder < b->sortingOrder;
                   });
  out.masks.clear();
  for (const SpriteMask* m : masks_) {
    if (m->image) out.masks.push_back(m);
  }
  out.worldImages = worldImages_;
  out.particles = particles_;
  // The same order in which presses find the interface's buttons.
  out.interface.clear();
  // Ordered afresh each time, even when the walk's lists are reused.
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
