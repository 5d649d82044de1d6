#pragma once
#include "platform/sdl/backend_only.hpp"
// What one frame shows and in which order. The world: sprites by sorting order (scene order
// breaking ties), then the interface images outside every canvas (drawn in the world, their
// size in world units, in scene order), then the particle effects, over the live sprite masks
// that Inside and Outside sprites meet. Then the interface layer: images, texts and particles
// under a canvas, by the canvases' sorting order and then in scene order, later ones on top.
// Only objects active in the hierarchy take part, and only enabled components; a sprite needs
// its image and its drawing flag.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "platform/assets.hpp"
#include "platform/camera.hpp"

namespace engine {
class GameObject;
class ParticleEffect;
class Runtime;
class SpriteMask;
class SpriteRenderer;
class Text;
class UiImage;
}  // namespace engine

namespace engine::sdl {

using InterfaceItem = std::variant<const UiImage*, const Text*, const ParticleEffect*>;

struct FrameContents {
  std::vector<const SpriteMask*> masks;
  std::vector<const SpriteRenderer*> sprites;  // drawing order
  std::vector<const UiImage*> worldImages;     // scene order
  std::vector<const ParticleEffect*> particles;
  std::vector<InterfaceItem> interface;  // drawing order

  // The pictures of all these, each once, in drawing order (masks first).
  std::vector<ImageRef> images() const;
  // Those of the interface items from `first` on: all a frame shows over an opaque picture
  // there.
  std::vector<ImageRef> interfaceImages(std::size_t first) const;
  // The topmost interface image under item `below` that may hide all under it: one square to
  // the camera's target and over all of it, untinted and unfilled. Whether it does, its picture
  // tells (where no pixel of it lets anything through).
  std::optional<std::size_t> coveringImage(const Camera& camera, std::size_t below) const;
  std::optional<std::size_t> coveringImage(const Camera& camera) const {
    return coveringImage(camera, interface.size());
  }
};

FrameContents frameContents(const Runtime& runtime);

// Gathers what frame after frame shows without walking the whole scene each time: which
// components take part, and their scene order, is kept while the runtime's layout stays the
// same (Runtime::layoutVersion); the fields that decide whether and in what order each is drawn
// (pictures, drawing flags, sorting orders) are read anew every frame, since behaviours set
// them freely.
class FrameGatherer {
 public:
  // The same as frameContents(runtime); valid until the next call.
  const FrameContents& gather(const Runtime& runtime);

 private:
  void walk(const Runtime& runtime);

  bool walked_ = false;
  std::uint64_t layout_ = 0;
  // The enabled components of each kind outside every canvas, in scene order, whatever their
  // fields say.
  std::vector<const SpriteRenderer*> sprites_;
  std::vector<const SpriteMask*> masks_;
  std::vector<const UiImage*> worldImages_;
  std::vector<const ParticleEffect*> particles_;
  std::vector<GameObject*> onCanvas_;  // scene order
  FrameContents contents_;
};

}  // namespace engine::sdl
