// The SDL window backend: a centred window (or the whole screen) showing the
// frame buffer through SDL's window surface, so no GPU is needed; keyboard
// and mouse events as the programs' codes; a millisecond clock. With the key
// map, the only code that sees SDL. It does not end the program on a close
// request: only the program itself does.
#include <SDL.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "backend.h"
#include "keymap_sdl.h"

namespace platform {
namespace {

// SDL numbers the middle button 2 and the right one 3; the programs the
// other way round.
int ButtonOf(Uint8 sdl_button) {
  switch (sdl_button) {
    case SDL_BUTTON_RIGHT:
      return 2;
    case SDL_BUTTON_MIDDLE:
      return 3;
    default:
      return sdl_button;
  }
}

// The largest rectangle of the picture's proportions that fits the screen,
// centred: the picture itself when the sizes agree, else with black bars.
SDL_Rect FitCentred(int picture_w, int picture_h, int screen_w, int screen_h) {
  SDL_Rect r{0, 0, screen_w, screen_h};
  const std::int64_t across = std::int64_t{screen_w} * picture_h;
  const std::int64_t down = std::int64_t{screen_h} * picture_w;
  if (across > down) {
    r.w = static_cast<int>(down / picture_h);
  } else {
    r.h = static_cast<int>(across / picture_w);
  }
  r.x = (screen_w - r.w) / 2;
  r.y = (screen_h - r.h) / 2;
  return r;
}

class SdlBackend final : public Backend {
 public:
  SdlBackend() {
    // SDL would turn SIGINT and SIGTERM into quit events, which we ignore:
    // let the signals end the process as usual.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_TIMER) != 0) Fail("cannot start SDL");
    start_ = SDL_GetTicks64();
  }

  ~SdlBackend() override {
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
  }

  void Open(int width, int height, bool fullscreen) override {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot open the display");
    if (fullscreen) {
      // Placed over the whole display as well: without a window manager to
      // honour the full-screen request, the window still covers the screen.
      SDL_Rect display{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height};
      SDL_GetDisplayBounds(0, &display);
      window_ = SDL_CreateWindow("", display.x, display.y, display.w, display.h,
                                 SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN);
    } else {
      window_ = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, SDL_WINDOW_HIDDEN);
    }
    if (!window_) Fail("cannot open the window");
    // Shown only once it has its surface: making the surface may replace the
    // window underneath, and nobody should see the one that goes.
    if (!SDL_GetWindowSurface(window_)) Fail("cannot draw into the window");
    SDL_ShowWindow(window_);
    // The programs read keys, never text: keep input methods out of the way.
    SDL_StopTextInput();
    if (cursor_hidden_) SDL_ShowCursor(SDL_DISABLE);
  }

  void Close() override {
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
  }

  void Present(const FrameBuffer& frame) override {
    if (!window_ || frame.pixels.empty()) return;
    // Asked for on every frame: SDL makes a new surface when the window's size changed.
    SDL_Surface* screen = SDL_GetWindowSurface(window_);
    if (!screen) return;
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint32_t*>(frame.pixels.data()), frame.width, frame.height, 32,
        frame.width * static_cast<int>(sizeof(std::uint32_t)), SDL_PIXELFORMAT_ARGB8888);
    if (!picture) return;
    SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_NONE);
    SDL_Rect place = FitCentred(frame.width, frame.height, screen->w, screen->h);
    if (place.w == frame.width && place.h == frame.height) {
      SDL_BlitSurface(picture, nullptr, screen, &place);
    } else {
      SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0, 0, 0));
      SDL_BlitScaled(picture, nullptr, screen, &place);
    }
    SDL_FreeSurface(picture);
    SDL_UpdateWindowSurface(window_);
  }

  void PumpEvents(Input& input) override {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      switch (event.type) {
        case SDL_KEYDOWN:
          if (!event.key.repeat) KeyPressed(input, VirtualKeyOf(event.key.keysym));
          break;
        case SDL_KEYUP:
          KeyReleased(input, VirtualKeyOf(event.key.keysym));
          break;
        case SDL_MOUSEBUTTONDOWN:
          input.ButtonPressed(ButtonOf(event.button.button));
          break;
        case SDL_MOUSEBUTTONUP:
          input.ButtonReleased(ButtonOf(event.button.button));
          break;
        case SDL_WINDOWEVENT:
          if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            input.ReleaseAll();
            held_.fill(0);
          }
          break;
        default:
          // Quit and close requests among them: only the program ends itself.
          break;
      }
    }
  }

  std::int64_t Millis() override { return static_cast<std::int64_t>(SDL_GetTicks64() - start_); }

  void WaitUntil(std::int64_t millis) override {
    // Sleep for all but the last millisecond, which a sleep could overshoot.
    for (std::int64_t left = millis - Millis(); left > 0; left = millis - Millis()) {
      if (left > 1) {
        SDL_Delay(static_cast<Uint32>(left - 1));
      } else {
        std::this_thread::yield();
      }
    }
  }

  void HideCursor() override {
    cursor_hidden_ = true;
    if (window_) SDL_ShowCursor(SDL_DISABLE);
  }

  [[noreturn]] void Exit(int status) override {
    Close();
    SDL_Quit();
    std::exit(status);
  }

 private:
  [[noreturn]] static void Fail(const char* what) {
    std::fprintf(stderr, "kelvarion: %s: %s\n", what, SDL_GetError());
    SDL_Quit();
    std::exit(1);
  }

  // Two physical keys can share a code (both Shift keys, both Enter keys):
  // the code stays down until the last of them is released.
  void KeyPressed(Input& input, int key) {
    if (key <= 0 || key >= Input::kKeys) return;
    ++held_[key];
    input.KeyPressed(key);
  }

  void KeyReleased(Input& input, int key) {
    if (key <= 0 || key >= Input::kKeys) return;
    if (held_[key] > 0) --held_[key];
    if (held_[key] == 0) input.KeyReleased(key);
  }

  SDL_Window* window_ = nullptr;
  Uint64 start_ = 0;
  bool cursor_hidden_ = false;
  std::array<int, Input::kKeys> held_{};
};

}  // namespace

std::unique_ptr<Backend> MakeSdlBackend() { return std::make_unique<SdlBackend>(); }

}  // namespace platform
