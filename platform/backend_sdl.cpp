// The SDL window backend: a centred window (or the whole screen) showing the
// frame buffer through SDL's window surface, so no GPU is needed; keyboard
// and mouse events as the programs' codes; a millisecond clock. With the key
// map, the only code that sees SDL. It does not end the program on a close
// request: only the program itself does. A program that cannot show a
// window, or loses its display, ends with one line and status 1.
#include <SDL.h>
#include <signal.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>

#include "backend.h"
#include "display_loss.h"
#include "fatal_exit.h"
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

// SDL's video drivers that show a window on a screen; the others (offscreen,
// dummy) would run the program where nobody can see it.
bool ShowsAWindow(const char* driver) {
  if (!driver) return false;
  for (const char* shows : {"x11", "wayland", "KMSDRM", "RPI", "vivante", "directfb", "cocoa", "windows"})
    if (SDL_strcasecmp(driver, shows) == 0) return true;
  return false;
}

// The drivers worth trying here, in order: a window system only when its
// display is named, so that no library complains about one that is absent,
// then the console's.
std::string DriversToTry() {
  std::string drivers;
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if (x11 && *x11) drivers += "x11,";
  if (wayland && *wayland) drivers += "wayland,";
  return drivers + "KMSDRM";
}

class SdlBackend final : public Backend {
 public:
  SdlBackend() {
    // SDL would turn SIGINT and SIGTERM into quit events, which we ignore:
    // let the signals end the process as usual.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // A display connection that breaks must be seen as an error, not end
    // the process by SIGPIPE.
    ::signal(SIGPIPE, SIG_IGN);
    if (SDL_Init(SDL_INIT_TIMER) != 0) Fail("cannot start SDL");
  }

  ~SdlBackend() override {
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
  }

  void Open(int width, int height, bool fullscreen) override {
    // SDL_VIDEODRIVER, when set, still decides.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, DriversToTry().c_str(), SDL_HINT_DEFAULT);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot open the display");
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!ShowsAWindow(driver)) {
      SDL_SetError("no screen to show a window on (video driver %s)", driver ? driver : "none");
      Fail("cannot open the display");
    }
    if (SDL_strcasecmp(driver, "x11") == 0) EndOnLostX11Display();
    if (fullscreen) {
      // Placed over the whole display as well: without a window manager to
      // honour the full-screen request, the window still covers the screen.
      SDL_Rect display{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height};
      SDL_GetDisplayBounds(0, &display);
      window_ = SDL_CreateWindow("", display.x, display.y, display.w, display.h,
                                 SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS);
    } else {
      window_ = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, 0);
    }
    if (!window_) Fail("cannot open the window");
    if (!SDL_GetWindowSurface(window_)) Fail("cannot draw into the window");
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

  // The system's monotonic clock: it differs between runs, so that programs
  // seeding from MilliSecs play a different game each time.
  std::int64_t Millis() override {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
  }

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
  [[noreturn]] static void Fail(std::string_view what) {
    FatalLine line;
    line << "kelvarion: " << what << ": " << SDL_GetError();
    SDL_Quit();
    ExitWithLine(line.Finished());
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
  bool cursor_hidden_ = false;
  std::array<int, Input::kKeys> held_{};
};

}  // namespace

std::unique_ptr<Backend> MakeSdlBackend() { return std::make_unique<SdlBackend>(); }

}  // namespace platform
