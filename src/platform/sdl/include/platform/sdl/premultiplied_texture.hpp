#pragma once
#include "platform/sdl/backend_only.hpp"
// Textures as the frame renderer draws them: premultiplied colour, smooth scaling and the
// premultiplied "over" blend mode.

#include <SDL.h>

#include <string>

namespace engine::sdl {

// A texture with the surface's pixels; nullptr with the reason in `error`. The surface stays
// the caller's.
SDL_Texture* premultipliedTexture(SDL_Renderer* renderer, SDL_Surface* surface, std::string& error);
// The same for a surface whose colour is premultiplied already, in the surface's own format.
SDL_Texture* textureOfPremultiplied(SDL_Renderer* renderer, SDL_Surface* surface,
                                    std::string& error);

}  // namespace engine::sdl
