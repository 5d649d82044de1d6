// The floor of the game's cold start: the least an SDL program does to show a first frame.
// It starts SDL's video (the offscreen driver with --headless), opens a window of the given
// size with the same kind of renderer the game uses, clears and presents one frame, waits for
// it to be drawn, tells on standard error when it was ("first frame shown at <nanoseconds since
// the epoch>", as the game does with --frames), and ends.
//
//   first_frame_floor [--headless] [WIDTHxHEIGHT]

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  bool headless = false;
  int width = 540, height = 960;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--headless") == 0) {
      headless = true;
    } else if (std::sscanf(argv[i], "%dx%d", &width, &height) != 2) {
      std::fprintf(stderr, "first_frame_floor: unknown argument %s\n", argv[i]);
      return 2;
    }
  }
  if (headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "first_frame_floor: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                        width, height, headless ? SDL_WINDOW_HIDDEN : 0);
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE)
             : nullptr;
  if (!renderer) {
    std::fprintf(stderr, "first_frame_floor: %s\n", SDL_GetError());
    return 1;
  }
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  // Shown once drawn: reading a pixel back waits for the renderer, as the game's window waits
  // for each frame it presents.
  Uint32 pixel = 0;
  const SDL_Rect corner{0, 0, 1, 1};
  SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
  const auto shown = std::chrono::duration_cast<std::chrono::nanoseconds>(
      std::chrono::system_clock::now().time_since_epoch());
  std::fprintf(stderr, "first frame shown at %lld\n", static_cast<long long>(shown.count()));
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
