/*
 * Composes the three blend modes through SDL and tests a renderer for them by setting each on a
 * throwaway 1x1 target texture.
 */
#include "platform/sdl/blend_modes.hpp"

namespace engine::sdl {

namespace {
// One pair of factors serves both colour and alpha, so a premultiplied layer is still
// premultiplied after blending.
SDL_BlendMode bothChannels(SDL_BlendFactor src, SDL_BlendFactor dst) {
  return SDL_ComposeCustomBlendMode(src, dst, SDL_BLENDOPERATION_ADD, src, dst,
                                    SDL_BLENDOPERATION_ADD);
}
}  // namespace

SDL_BlendMode premultipliedOver() {
  return bothChannels(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
}

SDL_BlendMode keepCovered() {
  return bothChannels(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA);
}

SDL_BlendMode keepUncovered() {
  return bothChannels(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
}

bool supportsMaskBlending(SDL_Renderer* renderer) {
  SDL_Texture* probe =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 1, 1);
  if (!probe) return false;
  // Setting a mode fails when the renderer cannot do it, and the first refusal ends the test.
  const bool ok = SDL_SetTextureBlendMode(probe, premultipliedOver()) == 0 &&
                  SDL_SetTextureBlendMode(probe, keepCovered()) == 0 &&
                  SDL_SetTextureBlendMode(probe, keepUncovered()) == 0;
  SDL_DestroyTexture(probe);
  return ok;
}

}  // namespace engine::sdl
