/*
 * Makes static textures from pixels multiplied by their alpha, with the blend mode to match.
 * premultipliedTexture() takes plain alpha, multiplies a copy and hands it to
 * textureOfPremultiplied(), which uploads what it gets unchanged. Passing already premultiplied
 * pixels to the former would darken their translucent parts.
 */
#include "platform/sdl/premultiplied_texture.hpp"

#include "platform/sdl/blend_modes.hpp"

namespace engine::sdl {

SDL_Texture* premultipliedTexture(SDL_Renderer* renderer, SDL_Surface* surface,
                                  std::string& error) {
  // The conversion also makes a copy, so the multiplying in place below leaves the caller's
  // surface as it was.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!argb) {
    error = std::string("cannot convert the pixels: ") + SDL_GetError();
    return nullptr;
  }
  SDL_PremultiplyAlpha(argb->w, argb->h, SDL_PIXELFORMAT_ARGB8888, argb->pixels, argb->pitch,
                       SDL_PIXELFORMAT_ARGB8888, argb->pixels, argb->pitch);
  SDL_Texture* texture = textureOfPremultiplied(renderer, argb, error);
  // The texture holds its own pixels, so the copy can go whether or not it was made.
  SDL_FreeSurface(argb);
  return texture;
}

SDL_Texture* textureOfPremultiplied(SDL_Renderer* renderer, SDL_Surface* surface,
                                    std::string& error) {
  SDL_Texture* texture = SDL_CreateTexture(renderer, surface->format->format,
                                           SDL_TEXTUREACCESS_STATIC, surface->w, surface->h);
  if (!texture || SDL_UpdateTexture(texture, nullptr, surface->pixels, surface->pitch) != 0) {
    error = std::string("cannot make a texture: ") + SDL_GetError();
    if (texture) SDL_DestroyTexture(texture);
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, premultipliedOver());
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

}  // namespace engine::sdl
