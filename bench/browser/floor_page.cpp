// The floor of the browser page's first frame: the least an emscripten SDL program does to show
// one. It opens a window the size of the page's canvas in device pixels, with the same kind of
// renderer the game uses (WebGL through SDL's GLES2 renderer), and in the first display frame,
// as the game draws its first, clears and presents. Its page (floor_page.html) takes the time
// that frame has been drawn as the game's page does.

#include <SDL.h>
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <cstdio>

int main() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "floor page: %s\n", SDL_GetError());
    return 1;
  }
  double width = 0, height = 0;
  emscripten_get_element_css_size("#canvas", &width, &height);
  SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                        static_cast<int>(width), static_cast<int>(height),
                                        SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE);
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE)
             : nullptr;
  if (!renderer) {
    std::fprintf(stderr, "floor page: %s\n", SDL_GetError());
    return 1;
  }
  static SDL_Renderer* const drawing = renderer;
  // 0 frames per second: the display's own rate; the loop ends after its one frame.
  emscripten_set_main_loop(
      [] {
        SDL_SetRenderDrawColor(drawing, 0, 0, 0, 255);
        SDL_RenderClear(drawing);
        SDL_RenderPresent(drawing);
        int width = 0, height = 0;
        SDL_GetRendererOutputSize(drawing, &width, &height);
        std::printf("floor page: one frame of %dx%d presented\n", width, height);
        emscripten_cancel_main_loop();
      },
      0, 1);
}
