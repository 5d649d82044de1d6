#include "platform/sdl/premultiplied_texture.hpp"

#include "platform/sdl/blend_modes.hpp"

namespace engine::sdl {

SDL_Texture* premultipliedTexture(SDL_Renderer* renderer, SDL_Surface* surface,
                                  std::string& error) {
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!argb) {
    error = std::string("cannot convert the pixels: ") + SDL_GetError();
    return nullptr;
  }
  SDL_PremultiplyAlpha(argb->w, argb->h, SDL_PIXELFORMAT_ARGB8888, argb->pixels, argb->pitch,
                       SDL_PIXELFORMAT_ARGB8888, argb->pixels, argb->pitch);
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_STATIC, argb->w, argb->h);
  if (!texture || SDL_UpdateTexture(texture, nullptr, argb->pixels, argb->pitch) != 0) {
    error = std::string("cannot make a texture: ") + SDL_GetError();
    if (texture) SDL_DestroyTexture(texture);
    SDL_FreeSurface(argb);
    return nullptr;
  }
  SDL_FreeSurface(argb);
  SDL_SetTextureBlendMode(texture, premultipliedOver());
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

}  // namespace engine::sdl
