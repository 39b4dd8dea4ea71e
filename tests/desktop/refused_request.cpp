#include "tests/desktop/refused_request.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <cstdio>

void SendARefusedRequest() {
  // The program's only window; SDL numbers windows from 1.
  for (Uint32 id = 1; id < 16; ++id) {
    SDL_Window* window = SDL_GetWindowFromID(id);
    if (!window) continue;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) break;
    Display* display = info.info.x11.display;
    // No client ever gets this resource id: the server answers BadWindow.
    XMapWindow(display, 0x1fffffff);
    XSync(display, False);
    return;
  }
  std::fputs("probe: no X11 window to send a request for\n", stderr);
}
