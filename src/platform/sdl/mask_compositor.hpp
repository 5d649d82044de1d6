#pragma once
// Sprite masks on the GPU. Every live mask of the frame is drawn into one coverage texture
// (their alphas joined, soft edges kept). A run of Inside sprites is drawn into a layer
// texture, multiplied by the coverage and laid over the frame; a run of Outside sprites the
// same, multiplied by what the coverage leaves. A frame costs one clear and one draw per mask
// stamp, plus three passes over the area of each run of masked sprites, whatever the number of
// stamps.

#include <SDL.h>

#include <string>

#include "platform/sprite_renderer.hpp"

namespace engine::sdl {

class MaskCompositor {
 public:
  explicit MaskCompositor(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~MaskCompositor();
  MaskCompositor(const MaskCompositor&) = delete;
  MaskCompositor& operator=(const MaskCompositor&) = delete;

  // Readies the textures for a frame of this size drawn into `frame` (nullptr: the window).
  bool prepare(int width, int height, SDL_Texture* frame, std::string& error);

  // Draws between these go into the coverage.
  void beginCoverage();
  void endCoverage();
  // Draws between these form one layer over `area` of the frame (pixels); `mode` is Inside or
  // Outside.
  void beginLayer(const SDL_Rect& area);
  void endLayer(MaskMode mode);

 private:
  SDL_Renderer* renderer_;
  SDL_Texture* frame_ = nullptr;
  SDL_Texture* coverage_ = nullptr;
  SDL_Texture* layer_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  SDL_Rect area_{};
};

}  // namespace engine::sdl
