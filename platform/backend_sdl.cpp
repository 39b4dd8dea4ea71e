// The SDL window backend: a centred window (or the whole screen) showing the
// frame buffer through SDL's window surface, so no GPU is needed; keyboard
// and mouse events as the programs' codes; a millisecond clock. With the key
// map, the only code that sees SDL. It does not end the program on a close
// request: only the program itself does. A program that cannot show a
// window, or loses its display, ends with one line and status 1.
#include <SDL.h>
#include <signal.h>
#include <sys/stat.h>
#include <time.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/backend.h"
#include "platform/display_loss.h"
#include "platform/fatal_exit.h"
#include "platform/frame_scaler.h"
#include "platform/keymap_sdl.h"
#include "platform/prefault.h"
#include "platform/program_name.h"
#include "platform/screen_updates.h"
#include "platform/start_up_environment.h"
#include "platform/window_clock.h"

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

// Surfaces whose pixels are laid out as the frame's (0x..RRGGBB, four bytes):
// the frame can be drawn straight into them.
bool LikeTheFrame(const SDL_Surface& surface) {
  return (surface.format->format == SDL_PIXELFORMAT_RGB888 || surface.format->format == SDL_PIXELFORMAT_ARGB8888) &&
         surface.pitch % 4 == 0;
}

// SDL's video drivers that show a window on a screen; the others (offscreen,
// dummy) would run the program where nobody can see it.
bool ShowsAWindow(const char* driver) {
  if (!driver) return false;
  for (const char* shows : {"x11", "wayland", "KMSDRM", "RPI", "vivante", "directfb", "cocoa", "windows"})
    if (SDL_strcasecmp(driver, shows) == 0) return true;
  return false;
}

// Whether the Wayland display named is a socket that is there, found as
// the Wayland client library finds it: a path, or a name in the runtime
// folder. That library complains on stderr about any other.
bool WaylandSocketThere(const char* name) {
  if (!name || !*name) return false;
  std::string path = name;
  if (name[0] != '/') {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || runtime[0] != '/') return false;
    path = std::string(runtime) + "/" + name;
  }
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISSOCK(info.st_mode);
}

// The drivers worth trying here, in order: a window system only when its
// display is there, so that no library complains about one that is absent,
// then the console's.
std::string DriversToTry() {
  std::string drivers;
  const char* x11 = std::getenv("DISPLAY");
  if (x11 && *x11) drivers += "x11,";
  if (WaylandSocketThere(std::getenv("WAYLAND_DISPLAY"))) drivers += "wayland,";
  return drivers + "KMSDRM";
}

class SdlBackend final : public Backend {
 public:
  SdlBackend() {
    SkipUnusedStartUp();
    // SDL would turn SIGINT and SIGTERM into quit events, which we ignore:
    // let the signals end the process as usual.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Without this SDL backs the window surface with an OpenGL texture; with
    // no GPU that is a software GL driver with threads of its own and an
    // upload per frame. Plain X shared memory is what a software frame wants.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // A display connection that breaks must be seen as an error, not end
    // the process by SIGPIPE.
    ::signal(SIGPIPE, SIG_IGN);
    if (SDL_Init(0) != 0) Fail("cannot start SDL");
  }

  ~SdlBackend() override {
    Close();
    SDL_Quit();
  }

  void Open(FrameBuffer& frame, int width, int height, bool fullscreen) override {
    lent_to_ = nullptr;
    shown_ = nullptr;
    // SDL_VIDEODRIVER, when set, still decides.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, DriversToTry().c_str(), SDL_HINT_DEFAULT);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot open the display");
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!ShowsAWindow(driver)) {
      SDL_SetError("no screen to show a window on (video driver %s)", driver ? driver : "none");
      Fail("cannot open the display");
    }
    if (SDL_strcasecmp(driver, "x11") == 0) EndOnX11Failures();
    SDL_AddEventWatch(WatchWindow, this);
    if (fullscreen) {
      // Placed over the whole display as well: without a window manager to
      // honour the full-screen request, the window still covers the screen.
      SDL_Rect display{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height};
      SDL_GetDisplayBounds(0, &display);
      window_ = SDL_CreateWindow(ProgramName().c_str(), display.x, display.y, display.w, display.h,
                                 SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN);
    } else {
      window_ = SDL_CreateWindow(ProgramName().c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                 SDL_WINDOW_HIDDEN);
    }
    if (!window_) Fail("cannot open the window");
    // Shown only once it has had a surface: making the first surface may
    // replace the window underneath, and nobody should see the one that goes.
    if (!SDL_GetWindowSurface(window_)) Fail("cannot draw into the window");
    SDL_ShowWindow(window_);
    SDL_Surface* screen = SDL_GetWindowSurface(window_);
    if (!screen) Fail("cannot draw into the window");
    surface_replaced_ = false;
    if (screen->w == width && screen->h == height && LikeTheFrame(*screen)) {
      Prefault(screen->pixels, static_cast<std::size_t>(screen->pitch) * static_cast<std::size_t>(screen->h));
      frame.BorrowBlack(static_cast<std::uint32_t*>(screen->pixels), width, height, screen->pitch / 4);
      Lent(frame);
    } else {
      frame.Resize(width, height);
    }
    // The programs read keys, never text: keep input methods out of the way.
    SDL_StopTextInput();
    if (cursor_hidden_) SDL_ShowCursor(SDL_DISABLE);
  }

  void Close() override {
    TakeBackLentMemory();
    shown_ = nullptr;
    if (!window_) return;
    SDL_DelEventWatch(WatchWindow, this);
    SDL_DestroyWindow(window_);
    window_ = nullptr;
  }

  // A window the frame's size is drawn in place: the frame borrows the
  // window surface's memory and presenting copies nothing. Otherwise (the
  // full screen) the frame is scaled into the surface.
  void Present(FrameBuffer& frame) override {
    if (!window_ || frame.width <= 0 || frame.height <= 0) return;
    shown_ = &frame;
    // Once the window's size has changed, even if it is changed back, SDL
    // frees the surface at the next SDL_GetWindowSurface and makes a new
    // one: the frame takes its picture back before that.
    if (surface_replaced_) TakeBackLentMemory();
    SDL_Surface* screen = SDL_GetWindowSurface(window_);
    surface_replaced_ = false;
    if (!screen) return;
    if (!frame.Borrowed()) {
      if (screen->w == frame.width && screen->h == frame.height && LikeTheFrame(*screen)) {
        frame.Borrow(static_cast<std::uint32_t*>(screen->pixels), screen->pitch / 4);
        Lent(frame);
      } else if (LikeTheFrame(*screen)) {
        scaler_.Scale(frame, static_cast<std::uint32_t*>(screen->pixels), screen->w, screen->h, screen->pitch / 4);
      } else {
        PresentConverted(frame, *screen);
      }
    }
    if (lent_to_ != &frame) {
      frame.TakeDrawn();
      SDL_UpdateWindowSurface(window_);
      return;
    }
    // Drawn in place: only the rows that changed go to the screen, if any.
    // Whole rows: the X server copies those straight from shared memory,
    // where a part of a row takes it a slower way round.
    const ScreenRect send = updates_.Next(frame, frame.TakeDrawn());
    if (send.Empty()) return;
    const SDL_Rect rows{0, send.y, frame.width, send.h};
    SDL_UpdateWindowSurfaceRects(window_, &rows, 1);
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
    RepaintIfExposed();
  }

  // Reads the display's events into SDL's queue, in order, for PumpEvents to
  // deliver later; the window watch sees them arrive. At most once a
  // millisecond, however fast the program spins.
  void Tend() override {
    if (!window_) return;
    const std::int64_t now = clock_.Millis();
    if (now == last_tended_) return;
    last_tended_ = now;
    SDL_PumpEvents();
    RepaintIfExposed();
  }

  std::int64_t Millis() override { return clock_.Millis(); }
  std::uint32_t MilliSecsOffset() override { return clock_.MilliSecsOffset(); }

  void WaitUntil(std::int64_t millis) override {
    // An absolute deadline on the monotonic clock: woken well within a
    // millisecond of it, and a signal cannot stretch the sleep.
    const timespec deadline = WindowClock::DeadlineAt(millis);
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &deadline, nullptr) == EINTR) {
    }
  }

  void WaitForEvents(std::int64_t millis) override {
    const std::int64_t left = millis - Millis();
    if (left <= 0) return;
    // Nothing pending: a timeout, or SDL cannot wait (no display open), in
    // which case sleeping out the time keeps the caller from spinning.
    if (SDL_WaitEventTimeout(nullptr, static_cast<int>(std::min<std::int64_t>(left, 1000000))) == 0) WaitUntil(millis);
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
  // Called as SDL adds an event to its queue, on the thread that reads the
  // display: notes what happened to the window before anyone reads the queue.
  static int SDLCALL WatchWindow(void* self, SDL_Event* event) {
    if (event->type != SDL_WINDOWEVENT) return 1;
    auto& backend = *static_cast<SdlBackend*>(self);
    switch (event->window.event) {
      case SDL_WINDOWEVENT_EXPOSED:
      case SDL_WINDOWEVENT_SHOWN:
      case SDL_WINDOWEVENT_RESTORED:
        backend.exposed_ = true;
        break;
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        backend.surface_replaced_ = true;
        break;
      default:
        break;
    }
    return 1;
  }

  // What the screen showed of the window may be gone: the whole frame goes
  // again, at once if the frame still holds the picture last presented,
  // else with the next present.
  void RepaintIfExposed() {
    if (!exposed_) return;
    exposed_ = false;
    updates_.SendAll();
    if (shown_ && !shown_->HasDrawn()) Present(*shown_);
  }

  void Lent(FrameBuffer& frame) {
    updates_.SendAll();
    lent_to_ = &frame;
  }

  // The frame gets pixels of its own again before the surface may go.
  void TakeBackLentMemory() {
    if (lent_to_) lent_to_->Own();
    lent_to_ = nullptr;
  }

  // A surface of another pixel layout: SDL converts (and scales).
  static void PresentConverted(const FrameBuffer& frame, SDL_Surface& screen) {
    SDL_Surface* picture =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(frame.Row(0)), frame.width, frame.height, 32,
                                           frame.Stride() * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!picture) return;
    SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_NONE);
    const ScreenRect fit = FitCentred(frame.width, frame.height, screen.w, screen.h);
    SDL_Rect place{fit.x, fit.y, fit.w, fit.h};
    if (place.w == frame.width && place.h == frame.height) {
      SDL_BlitSurface(picture, nullptr, &screen, &place);
    } else {
      SDL_FillRect(&screen, nullptr, SDL_MapRGB(screen.format, 0, 0, 0));
      SDL_BlitScaled(picture, nullptr, &screen, &place);
    }
    SDL_FreeSurface(picture);
  }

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

  WindowClock clock_;
  std::int64_t last_tended_ = -1;
  SDL_Window* window_ = nullptr;
  FrameBuffer* lent_to_ = nullptr;  // the frame drawing in the window surface's memory
  FrameBuffer* shown_ = nullptr;    // the frame last presented
  bool exposed_ = false;            // the screen may have lost the window's picture
  bool surface_replaced_ = false;   // SDL makes a new window surface at the next look
  FrameScaler scaler_;
  ScreenUpdates updates_;  // what a present of the lent frame sends
  bool cursor_hidden_ = false;
  std::array<int, Input::kKeys> held_{};
};

}  // namespace

std::unique_ptr<Backend> MakeSdlBackend() { return std::make_unique<SdlBackend>(); }

}  // namespace platform
