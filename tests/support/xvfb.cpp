/*
 * Starts Xvfb on the first display number from 90 up that has neither a lock file nor a socket,
 * and waits on a -displayfd pipe until the server is ready. The running server then owns that
 * display for the object's lifetime. Tools run as child processes with DISPLAY set to it, and a
 * failing tool records its command line, status and stderr in last_failure_. Keys and clicks go
 * through xdotool, focusing the window first for keys. Screenshots pass from xwd through convert
 * to PNG and are decoded into a frame buffer.
 */
#include "tests/support/xvfb.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <thread>

#include "platform/png_codec.h"
#include "tests/support/x11_close.h"

namespace testing_support {
namespace {

using std::chrono::milliseconds;

constexpr int kFirstDisplay = 90;
// Display numbers 90 through 189 are tried.
constexpr int kDisplaysToTry = 100;
constexpr milliseconds kServerStartTimeout(10000);
constexpr milliseconds kServerStopTimeout(3000);
constexpr milliseconds kToolTimeout(10000);

bool DisplayInUse(int n) {
  const std::string number = std::to_string(n);
  std::error_code error;  // a path we cannot even look at counts as taken
  // Each exists call overwrites error, so each check's error is tested right after its own call.
  return std::filesystem::exists("/tmp/.X" + number + "-lock", error) || error ||
         std::filesystem::exists("/tmp/.X11-unix/X" + number, error) || error;
}

// Xvfb writes its display number to the -displayfd pipe once it accepts
// connections; end of file first means it gave up (say, another server took
// the number a moment ago).
bool AwaitReady(int fd, milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  std::string got;
  for (;;) {
    // Recomputed on every pass, so polls that wake early all keep to the one deadline.
    const auto left = std::chrono::duration_cast<milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd p{fd, POLLIN, 0};
    // A poll that times out or is interrupted loops back, and the deadline check ends it.
    if (poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
    char c = 0;
    // End of file or a read error both count as the server giving up.
    if (read(fd, &c, 1) != 1) return false;
    // A newline with no digits before it is not a display number.
    if (c == '\n') return !got.empty();
    got += c;
  }
}

std::string Describe(const std::vector<std::string>& argv, const CommandResult& r) {
  std::string text;
  // Joins the arguments with single spaces: {"xdotool", "keyup", "a"} with status 1 gives "xdotool
  // keyup a: status 1: " followed by the tool's stderr.
  for (const std::string& a : argv) text += (text.empty() ? "" : " ") + a;
  return text + ": status " + std::to_string(r.status) + ": " + r.err;
}

}  // namespace

// For example, width 640, height 480, x 10, y 20 gives "640x480 at (10, 20)".
std::string ToString(const WindowGeometry& g) {
  return std::to_string(g.width) + "x" + std::to_string(g.height) + " at (" + std::to_string(g.x) + ", " +
         std::to_string(g.y) + ")";
}

std::string WithoutLeakCheck() {
  const char* options = std::getenv("LSAN_OPTIONS");
  // Keeps the test's own options and appends to them: "halt_on_error=1" becomes
  // "LSAN_OPTIONS=halt_on_error=1:detect_leaks=0", and no options give
  // "LSAN_OPTIONS=detect_leaks=0".
  return std::string("LSAN_OPTIONS=") + (options && *options ? std::string(options) + ":" : "") + "detect_leaks=0";
}

Xvfb::Xvfb(int width, int height) {
  // A screen of the given size at 24-bit depth, such as 1280x1024x24.
  const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  for (int n = kFirstDisplay; n < kFirstDisplay + kDisplaysToTry; ++n) {
    if (DisplayInUse(n)) continue;
    int ready[2];
    // A pipe failure ends the search, and error_ keeps any earlier attempt's reason or falls back
    // to the no-free-number message.
    if (pipe2(ready, O_CLOEXEC) != 0) break;
    ChildOptions options;
    options.pass_fd = ready[1];
    ChildProcess server(
        {"Xvfb", ":" + std::to_string(n), "-screen", "0", screen, "-nolisten", "tcp", "-noreset", "-displayfd", "3"},
        options);
    // Closing the parent's copy of the write end lets a read reach end of file once the server has
    // exited, instead of waiting out the timeout.
    close(ready[1]);
    const bool up = server.started() && AwaitReady(ready[0], kServerStartTimeout);
    close(ready[0]);
    if (up) {
      display_ = ":" + std::to_string(n);
      server_.emplace(std::move(server));
      return;
    }
    // A server that started but never got ready leaves its stderr as the reason and the next
    // number is tried. A server that could not be started at all ends the search.
    error_ = server.started() ? "Xvfb :" + std::to_string(n) + " did not start: " + server.Stderr() : server.error();
    if (!server.started()) return;
  }
  if (error_.empty()) error_ = "no free X display number";
}

Xvfb::~Xvfb() {
  // Only a server that came up is stopped. After KillServer there is none left.
  if (!server_) return;
  // A polite stop lets the server remove its lock file and socket.
  kill(server_->pid(), SIGTERM);
  // A server that has not exited within three seconds of SIGTERM is killed.
  if (!server_->Wait(kServerStopTimeout)) server_->Kill();
}

void Xvfb::KillServer() {
  if (!server_) return;
  server_->Kill();
  server_.reset();
  // What the server would have removed on a polite stop, so the number is free again.
  const std::string number = display_.substr(1);
  std::error_code ignored;
  std::filesystem::remove("/tmp/.X" + number + "-lock", ignored);
  std::filesystem::remove("/tmp/.X11-unix/X" + number, ignored);
}

ChildProcess Xvfb::Start(const std::string& path, std::vector<std::string> environment) const {
  ChildOptions options;
  options.environment = std::move(environment);
  // DISPLAY and the leak setting are added after the caller's entries.
  options.environment.push_back("DISPLAY=" + display_);
  options.environment.push_back(WithoutLeakCheck());
  return ChildProcess({path}, options);
}

CommandResult Xvfb::Run(const std::vector<std::string>& argv, milliseconds timeout, std::string input) const {
  ChildOptions options;
  options.environment = {"DISPLAY=" + display_};
  options.input = std::move(input);
  CommandResult result = RunCommand(argv, options, timeout);
  // last_failure_ is mutable so that const tools can record a failure. A success leaves the
  // previous failure in place.
  if (result.status != 0) last_failure_ = Describe(argv, result);
  return result;
}

bool Xvfb::Xdotool(std::vector<std::string> args) const {
  args.insert(args.begin(), "xdotool");
  return Run(args, kToolTimeout).status == 0;
}

std::optional<WindowId> Xvfb::WaitForWindow(pid_t pid, milliseconds timeout) const {
  // --sync makes xdotool wait for a matching window. Only the first id it prints is used, and
  // output that holds no number gives nullopt.
  const CommandResult r = Run({"xdotool", "search", "--sync", "--onlyvisible", "--pid", std::to_string(pid)}, timeout);
  WindowId window = 0;
  std::istringstream lines(r.out);
  if (r.status != 0 || !(lines >> window)) return std::nullopt;
  return window;
}

bool Xvfb::Focus(WindowId window) const { return Xdotool({"windowfocus", "--sync", std::to_string(window)}); }

// When focusing fails, no key is sent.
bool Xvfb::KeyDown(WindowId window, const std::string& key) const { return Focus(window) && Xdotool({"keydown", key}); }

bool Xvfb::KeyUp(WindowId window, const std::string& key) const { return Focus(window) && Xdotool({"keyup", key}); }

bool Xvfb::Tap(WindowId window, const std::string& key, milliseconds hold) const {
  if (!KeyDown(window, key)) return false;
  std::this_thread::sleep_for(hold);
  // The release is sent without focusing again, to whichever window has focus after the hold.
  return Xdotool({"keyup", key});
}

bool Xvfb::Click(WindowId window, int x, int y, int button) const {
  // The server applies one client's requests in order: the move lands before the click.
  return Xdotool({"mousemove", "--window", std::to_string(window), std::to_string(x), std::to_string(y), "click",
                  std::to_string(button)});
}

bool Xvfb::RequestClose(WindowId window) const {
  if (SendCloseRequest(display_, window)) return true;
  last_failure_ = "cannot send WM_DELETE_WINDOW to " + std::to_string(window);
  return false;
}

std::optional<WindowGeometry> Xvfb::GeometryOf(WindowId window) const {
  // --shell prints NAME=value lines. Lines with other names are skipped, and all four fields are
  // needed for a result.
  const CommandResult r = Run({"xdotool", "getwindowgeometry", "--shell", std::to_string(window)}, kToolTimeout);
  if (r.status != 0) return std::nullopt;
  WindowGeometry g;
  int found = 0;
  std::istringstream lines(r.out);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    const std::string name = line.substr(0, eq);
    // atoi yields 0 for text that is not a number.
    const int value = std::atoi(line.c_str() + eq + 1);
    if (name == "X") g.x = value, ++found;
    if (name == "Y") g.y = value, ++found;
    if (name == "WIDTH") g.width = value, ++found;
    if (name == "HEIGHT") g.height = value, ++found;
  }
  if (found != 4) return std::nullopt;
  return g;
}

std::optional<platform::FrameBuffer> Xvfb::Screenshot(WindowId window) const {
  const CommandResult dump = Run({"xwd", "-silent", "-id", std::to_string(window)}, kToolTimeout);
  if (dump.status != 0) return std::nullopt;
  // The xwd dump goes to convert on stdin, and the PNG comes back on stdout.
  const CommandResult png = Run({"convert", "xwd:-", "png:-"}, kToolTimeout, dump.out);
  if (png.status != 0) return std::nullopt;
  platform::DecodedPng decoded;
  std::string reason;
  if (!platform::DecodePng(png.out.data(), png.out.size(), decoded, reason)) {
    last_failure_ = "screenshot: " + reason;
    return std::nullopt;
  }
  // The top byte of every texel is forced to 0xff, whatever the PNG carried there.
  for (std::uint32_t& p : decoded.texels) p |= 0xff000000u;
  platform::FrameBuffer frame;
  frame.Assign(decoded.width, decoded.height, std::move(decoded.texels));
  return frame;
}

bool Xvfb::WaitForScreen(WindowId window, const std::function<bool(const platform::FrameBuffer&)>& accept,
                         milliseconds timeout, platform::FrameBuffer& shot) const {
  // The deadline is checked only after an attempt, so at least one screenshot is taken even with a
  // zero timeout. A failed screenshot leaves shot unchanged and is retried 50 ms later.
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    if (std::optional<platform::FrameBuffer> taken = Screenshot(window)) {
      shot = std::move(*taken);
      if (accept(shot)) return true;
    }
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(milliseconds(50));
  }
}

}  // namespace testing_support
