#include "platform/sdl/mask_compositor.hpp"

#include "platform/sdl/blend_modes.hpp"

namespace engine::sdl {

namespace {
void clearTransparent(SDL_Renderer* renderer) {
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
  SDL_RenderClear(renderer);
}

}  // namespace

MaskCompositor::~MaskCompositor() {
  if (coverage_) SDL_DestroyTexture(coverage_);
  if (layer_) SDL_DestroyTexture(layer_);
}

bool MaskCompositor::prepare(int width, int height, SDL_Texture* frame, std::string& error) {
  frame_ = frame;
  if (coverage_ && width == width_ && height == height_) return true;
  if (coverage_) SDL_DestroyTexture(coverage_);
  if (layer_) SDL_DestroyTexture(layer_);
  coverage_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                width, height);
  layer_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width,
                             height);
  if (!coverage_ || !layer_) {
    error = std::string("cannot make the mask textures: ") + SDL_GetError();
    if (coverage_) SDL_DestroyTexture(coverage_);
    if (layer_) SDL_DestroyTexture(layer_);
    coverage_ = layer_ = nullptr;
    return false;
  }
  // Both are drawn pixel for pixel over a texture of their own size.
  SDL_SetTextureScaleMode(coverage_, SDL_ScaleModeNearest);
  SDL_SetTextureScaleMode(layer_, SDL_ScaleModeNearest);
  SDL_SetTextureBlendMode(layer_, premultipliedOver());
  width_ = width;
  height_ = height;
  return true;
}

void MaskCompositor::beginCoverage() {
  SDL_SetRenderTarget(renderer_, coverage_);
  clearTransparent(renderer_);
}

void MaskCompositor::endCoverage() {
  SDL_SetRenderTarget(renderer_, frame_);
}

void MaskCompositor::beginLayer(const SDL_Rect& area) {
  area_ = area;
  SDL_SetRenderTarget(renderer_, layer_);
  // Only the layer's area is used, so only it is cleared (a clear would take the whole target).
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderFillRect(renderer_, &area_);
  SDL_SetRenderDrawBlendMode(renderer_, premultipliedOver());
}

void MaskCompositor::endLayer(MaskMode mode) {
  SDL_SetTextureBlendMode(coverage_, mode == MaskMode::Inside ? keepCovered() : keepUncovered());
  SDL_RenderCopy(renderer_, coverage_, &area_, &area_);
  SDL_SetRenderTarget(renderer_, frame_);
  SDL_RenderCopy(renderer_, layer_, &area_, &area_);
}

}  // namespace engine::sdl
