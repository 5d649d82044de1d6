#pragma once
#include "platform/sdl/backend_only.hpp"
// What one frame shows and in which order. The world: sprites by sorting order (scene order
// breaking ties), then the interface images outside every canvas (drawn in the world, their
// size in world units, in scene order), then the particle effects, over the live sprite masks
// that Inside and Outside sprites meet. Then the interface layer: images, texts and particles
// under a canvas, by the canvases' sorting order and then in scene order, later ones on top.
// Only objects active in the hierarchy take part, and only enabled components; a sprite needs
// its image and its drawing flag.

#include <variant>
#include <vector>

#include "platform/assets.hpp"

namespace engine {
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
};

FrameContents frameContents(const Runtime& runtime);

}  // namespace engine::sdl
