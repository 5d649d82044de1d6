#pragma once
#include "platform/sdl/backend_only.hpp"
// Sprite masks on the GPU, drawn as little as a frame needs.
//
// Every live mask stamp of the frame is drawn into one coverage texture (their alphas joined,
// soft edges kept). The coverage is kept from frame to frame: a stamp is drawn into it once,
// when it first shows, and the coverage is drawn anew only when a stamp went or moved.
//
// A run of Inside sprites is drawn into a layer texture of its own, multiplied by the coverage
// (Outside: by what the coverage leaves) and laid over the frame; an Inside layer only over
// the tiles the stamps touch. Each run's layer is kept too: it is made again when its sprites
// changed, and only where the new stamps fell when just the coverage grew. The coverage and
// the layers are made before the frame is drawn, so that the frame is drawn in one go.

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/sdl/covered_tiles.hpp"
#include "platform/sdl/textured_quad.hpp"
#include "platform/sprite_renderer.hpp"

namespace engine::sdl {

// A mask stamp or a masked sprite as drawn: its texture, where it lies on the target, its tint.
struct PlacedPicture {
  SDL_Texture* texture = nullptr;
  Quad quad;
  Color color;
  friend bool operator==(const PlacedPicture&, const PlacedPicture&) = default;
};

class MaskCompositor {
 public:
  explicit MaskCompositor(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~MaskCompositor();
  MaskCompositor(const MaskCompositor&) = delete;
  MaskCompositor& operator=(const MaskCompositor&) = delete;

  // Readies the textures for a frame of this size; needed only once a stamp shows.
  bool prepare(int width, int height, std::string& error);
  // Forgets what was kept: the pictures' textures may have been let go of.
  void forget();

  // The frame's mask stamps; draws into the coverage those it lacks. Leaves the render target
  // to be set again.
  void cover(const std::vector<PlacedPicture>& stamps);
  // The pixels the stamps cover (empty without stamps).
  const SDL_Rect& coveredArea() const { return covered_; }

  // Makes the layer of the `run`-th masked run of the frame, which covers `area` of it: the
  // sprites, in mode Inside or Outside. Leaves the render target to be set again. Returns the
  // pixels of the frame where the layer changed since it was last made.
  SDL_Rect makeLayer(std::size_t run, MaskMode mode, const SDL_Rect& area,
                     const std::vector<PlacedPicture>& sprites);
  // Lays that layer over the render target, inside `within` only (the part of the frame being
  // drawn).
  void layOver(std::size_t run, const SDL_Rect& within);

 private:
  struct Layer {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;  // of the texture
    // What it holds.
    MaskMode mode = MaskMode::None;
    SDL_Rect area{};
    std::uint64_t coverage = 0;
    std::vector<PlacedPicture> sprites;
  };
  bool makeTexture(Layer& layer, const SDL_Rect& area);
  void redrawCoverage(const std::vector<PlacedPicture>& stamps);
  void markTiles(const Quad& stamp);

  SDL_Renderer* renderer_;
  SDL_Texture* coverage_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  std::vector<PlacedPicture> drawn_;  // the stamps in the coverage
  SDL_Rect covered_{};
  CoveredTiles tiles_;                 // that the stamps in the coverage touch
  std::uint64_t coverageVersion_ = 1;  // counts the coverage's changes
  SDL_Rect lastChange_{};              // where the last change fell
  std::vector<Layer> layers_;          // by run
  std::vector<SDL_Vertex> vertices_;   // of the rectangles a layer is laid over
  std::vector<int> indices_;
};

}  // namespace engine::sdl
