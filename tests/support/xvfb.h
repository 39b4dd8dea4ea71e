// A virtual X screen for desktop tests: Xvfb on a free display number, the
// programs under test started on it, keys and clicks sent with xdotool, the
// window's picture taken with xwd. Every tool is started without a shell.
//
// The screen has no window manager: a window's client area is the window
// itself, and nobody draws frames or moves windows.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/frame_buffer.h"
#include "tests/support/child_process.h"

namespace testing_support {

using WindowId = unsigned long;

struct WindowGeometry {
  int x = 0, y = 0;  // client area's top-left corner on the screen
  int width = 0, height = 0;
  friend bool operator==(const WindowGeometry&, const WindowGeometry&) = default;
};
std::string ToString(const WindowGeometry& g);
inline void PrintTo(const WindowGeometry& g, std::ostream* os) { *os << ToString(g); }

// An environment entry (NAME=value) for SDL programs started by tests: no
// leak report at exit in sanitizer builds. The system libraries SDL uses
// (D-Bus, and X libraries it loads and unloads again) leave allocations that
// LeakSanitizer cannot attribute; the platform's own code is leak-checked by
// the headless tests.
std::string WithoutLeakCheck();

class Xvfb {
 public:
  static constexpr int kScreenWidth = 1280;
  static constexpr int kScreenHeight = 1024;

  // Starts the server with a screen of that size and waits until it accepts
  // connections; ok() tells whether that worked and error() why not.
  explicit Xvfb(int width = kScreenWidth, int height = kScreenHeight);
  ~Xvfb();  // stops the server
  Xvfb(const Xvfb&) = delete;
  Xvfb& operator=(const Xvfb&) = delete;

  bool ok() const { return server_.has_value(); }
  // Kills the server at once (SIGKILL), as a crash or a lost connection would
  // end it for its clients.
  void KillServer();
  const std::string& error() const { return error_; }
  const std::string& display() const { return display_; }  // ":N"

  // Starts a program on this screen, without a leak check (see above);
  // `environment` holds extra NAME=value entries.
  ChildProcess Start(const std::string& path, std::vector<std::string> environment = {}) const;
  // The first visible window of the process, once it is there.
  std::optional<WindowId> WaitForWindow(pid_t pid, std::chrono::milliseconds timeout) const;

  // Input. Key names are xdotool's (X keysym names): "Escape", "space",
  // "Left", "a", "F1", "KP_1"... The window gets the keyboard focus first.
  // Buttons are X's: 1 left, 2 middle, 3 right.
  bool KeyDown(WindowId window, const std::string& key) const;
  bool KeyUp(WindowId window, const std::string& key) const;
  // Down, held for `hold` (long enough for a program polling once per frame), up.
  bool Tap(WindowId window, const std::string& key,
           std::chrono::milliseconds hold = std::chrono::milliseconds(100)) const;
  // A click at (x, y) in the window's client area.
  bool Click(WindowId window, int x, int y, int button = 1) const;
  // What a window manager's close button sends: WM_DELETE_WINDOW.
  bool RequestClose(WindowId window) const;

  // Looking.
  std::optional<WindowGeometry> GeometryOf(WindowId window) const;
  std::optional<platform::FrameBuffer> Screenshot(WindowId window) const;  // the client area
  // Screenshots until `accept` holds for one or `timeout` passes; the last one
  // taken is left in `shot` either way.
  bool WaitForScreen(WindowId window, const std::function<bool(const platform::FrameBuffer&)>& accept,
                     std::chrono::milliseconds timeout, platform::FrameBuffer& shot) const;

  // The last tool failure, for messages.
  const std::string& last_failure() const { return last_failure_; }

 private:
  CommandResult Run(const std::vector<std::string>& argv, std::chrono::milliseconds timeout,
                    std::string input = {}) const;
  bool Xdotool(std::vector<std::string> args) const;
  bool Focus(WindowId window) const;

  std::optional<ChildProcess> server_;
  std::string display_;
  std::string error_;
  mutable std::string last_failure_;
};

}  // namespace testing_support
