// Must not compile: a game file that calls SDL itself.
#include <SDL2/SDL.h>

int startVideo() {
  return SDL_Init(SDL_INIT_VIDEO);
}
