#pragma once
#include "platform/sdl/backend_only.hpp"
// The blend modes the frame is drawn with. Every texture holds premultiplied colour, so one
// "over" mode serves sprites, layers and text alike; two more multiply a layer by the mask's
// coverage or by what the mask leaves uncovered. These are custom blend modes: SDL's GPU
// renderers have them, its software renderer does not.

#include <SDL.h>

namespace engine::sdl {

// dst = src + dst * (1 - src.a), for colour and alpha alike.
SDL_BlendMode premultipliedOver();
// dst = dst * src.a: keeps what lies under the mask.
SDL_BlendMode keepCovered();
// dst = dst * (1 - src.a): keeps what lies outside the mask.
SDL_BlendMode keepUncovered();

// Whether the renderer can draw with all three.
bool supportsMaskBlending(SDL_Renderer* renderer);

}  // namespace engine::sdl
