/* The least an SDL program can do to show a frame: open the video subsystem,
 * make a hidden 1024x768 window, take its surface, show it, fill it and
 * present it once, then end. bench/program-cost.sh times it, with the
 * present probe, beside the real program: the start-up no program on this
 * SDL, machine and display can beat. The hints and the environment are the
 * ones our window backend uses. */
#include <SDL2/SDL.h>
#include <string.h>

int main(int argc, char** argv) {
  (void)argc;
  (void)argv;
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(0) != 0 || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window =
      SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1024, 768, SDL_WINDOW_HIDDEN);
  if (!window || !SDL_GetWindowSurface(window)) return 1;
  SDL_ShowWindow(window);
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (!surface) return 1;
  memset(surface->pixels, 0, (size_t)surface->pitch * (size_t)surface->h);
  SDL_UpdateWindowSurface(window);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
