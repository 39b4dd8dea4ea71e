// The SDL backend in a real window: the probe program on a virtual screen,
// its window's place and picture, its input, and how it ends.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/desktop/probe_frame.h"
#include "tests/support/case_names.h"
#include "tests/support/child_process.h"
#include "tests/support/pictures.h"
#include "tests/support/x11_window_name.h"
#include "tests/support/x11_window_ops.h"
#include "tests/support/xvfb.h"

namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing_support::ChildProcess;
using testing_support::Rgb;
using testing_support::RgbOf;
using testing_support::WindowGeometry;
using testing_support::WindowId;
using testing_support::Xvfb;

constexpr auto kStartTimeout = 10s;
constexpr auto kEndTimeout = 5s;
constexpr auto kInputTimeout = 3s;

Rgb RgbOfColour(const probe::Colour& c) { return {c.r, c.g, c.b}; }

// Where the screen shows the frame: the frame's pixel (x, y) covers the
// screen pixels from (left + x * scale, top + y * scale).
struct Placement {
  int left = 0, top = 0;
  double scale = 1;
};

struct Sample {
  int x, y;  // on the frame
  Rgb expected;
  std::string what;
};

// Points whose colour the probe's frame fixes: inside each block and picture
// square (clear of their edges), the frame's corners, open background.
std::vector<Sample> FrameSamples() {
  std::vector<Sample> samples;
  auto inside = [&samples](int x, int y, int w, int h, Rgb colour, const std::string& what) {
    constexpr int margin = 4;
    for (const int sx : {x + margin, x + w / 2, x + w - 1 - margin})
      for (const int sy : {y + margin, y + h / 2, y + h - 1 - margin}) samples.push_back({sx, sy, colour, what});
  };
  for (const probe::Block& b : probe::kBlocks)
    inside(b.x, b.y, b.width, b.height, RgbOfColour(b.colour),
           "block at (" + std::to_string(b.x) + ", " + std::to_string(b.y) + ")");
  const int half = probe::kPictureSide / 2;
  for (int square = 0; square < 4; ++square)
    inside(probe::kPictureX + (square % 2) * half, probe::kPictureY + (square / 2) * half, half, half,
           RgbOfColour(probe::kPictureSquares[square]), "picture square " + std::to_string(square));
  const int right = probe::kFrameWidth - 1, bottom = probe::kFrameHeight - 1;
  samples.push_back({0, 0, RgbOfColour(probe::kBlocks[0].colour), "top-left corner"});
  samples.push_back({right, 0, RgbOfColour(probe::kBlocks[1].colour), "top-right corner"});
  samples.push_back({0, bottom, RgbOfColour(probe::kBlocks[2].colour), "bottom-left corner"});
  samples.push_back({right, bottom, RgbOfColour(probe::kBlocks[3].colour), "bottom-right corner"});
  for (const auto& [x, y] : {std::pair{200, 400}, {700, 150}, {512, 600}, {140, 50}, {880, 720}})
    samples.push_back({x, y, RgbOfColour(probe::kBackground), "background"});
  return samples;
}

// Every sample whose screen pixel differs, described; empty when all agree.
std::vector<std::string> Mismatches(const platform::FrameBuffer& shot, const Placement& at) {
  std::vector<std::string> wrong;
  for (const Sample& s : FrameSamples()) {
    const int x = at.left + static_cast<int>(std::floor((s.x + 0.5) * at.scale));
    const int y = at.top + static_cast<int>(std::floor((s.y + 0.5) * at.scale));
    const Rgb seen = x < shot.width && y < shot.height ? RgbOf(shot.At(x, y)) : Rgb{-1, -1, -1};
    if (seen != s.expected)
      wrong.push_back(s.what + " at frame (" + std::to_string(s.x) + ", " + std::to_string(s.y) +
                      "): " + ToString(seen) + " instead of " + ToString(s.expected));
  }
  return wrong;
}

// The probe's report lines that arrived since the last call.
class ProbeReport {
 public:
  explicit ProbeReport(ChildProcess& probe) : probe_(probe) {}

  // Waits for `line`, then returns every line that came since the last call, up to it.
  std::vector<std::string> Until(const std::string& line, std::chrono::milliseconds timeout) {
    probe_.WaitForOutput(line + "\n", timeout);  // a missing line shows in the result
    const std::string out = probe_.Stdout();
    std::vector<std::string> lines;
    std::istringstream text(out.substr(read_));
    for (std::string l; std::getline(text, l);) {
      lines.push_back(l);
      if (l == line) break;
    }
    read_ = out.size();
    return lines;
  }

 private:
  ChildProcess& probe_;
  std::size_t read_ = 0;
};

std::vector<std::string> Hits(const std::vector<std::string>& lines) {
  std::vector<std::string> hits;
  for (const std::string& l : lines)
    if (l.starts_with("hit ") || l.starts_with("click ")) hits.push_back(l);
  return hits;
}

class ProbeWindow : public ::testing::Test {
 protected:
  void StartProbe(std::vector<std::string> environment = {}) {
    ASSERT_TRUE(x_.ok()) << x_.error();
    probe_.emplace(x_.Start(FRAME_PROBE_PATH, std::move(environment)));
    ASSERT_TRUE(probe_->started()) << probe_->error();
    std::optional<WindowId> window = x_.WaitForWindow(probe_->pid(), kStartTimeout);
    ASSERT_TRUE(window) << x_.last_failure() << "\nprobe's stderr: " << probe_->Stderr();
    ASSERT_TRUE(probe_->WaitForOutput(probe::kReady, kStartTimeout)) << "probe's stderr: " << probe_->Stderr();
    // Once the first frame is shown, look again: on the way to the full
    // screen SDL shows a short-lived window first.
    window = x_.WaitForWindow(probe_->pid(), kStartTimeout);
    ASSERT_TRUE(window) << x_.last_failure() << "\nprobe's stderr: " << probe_->Stderr();
    window_ = *window;
    report_.emplace(*probe_);
    start_lines_ = report_->Until(probe::kReady, 0ms);
  }

  // The clock the probe reported at start, as MilliSecs counts.
  std::optional<std::uint32_t> StartMilliSecs() const {
    for (const std::string& line : start_lines_)
      if (line.starts_with("millisecs ")) return static_cast<std::uint32_t>(std::stoll(line.substr(10)));
    return std::nullopt;
  }

  // Frames presented per second over `span`, from the probe's frame counts.
  double FramesPerSecond(std::chrono::milliseconds span) {
    const auto count = [this](std::chrono::steady_clock::time_point& at) -> long {
      at = std::chrono::steady_clock::now();
      if (!x_.Tap(window_, "f", 40ms)) return -1;
      for (const std::string& line : report_->Until("up 70", kInputTimeout))
        if (line.starts_with("frames ")) return std::stol(line.substr(7));
      return -1;
    };
    std::chrono::steady_clock::time_point first_at, last_at;
    const long first = count(first_at);
    std::this_thread::sleep_for(span);
    const long last = count(last_at);
    if (first < 0 || last < 0) return -1;
    return static_cast<double>(last - first) / std::chrono::duration<double>(last_at - first_at).count();
  }

  // Escape ends the probe with status 0.
  void EndWithEscape() {
    ASSERT_TRUE(x_.Tap(window_, "Escape")) << x_.last_failure();
    EXPECT_EQ(probe_->Wait(kEndTimeout), 0) << "probe's stderr: " << probe_->Stderr();
  }

  // The window's picture once its first sample shows, saved for a person to look at.
  platform::FrameBuffer Shot(const Placement& at, const std::string& name) {
    const Sample first = FrameSamples().front();
    platform::FrameBuffer shot;
    x_.WaitForScreen(
        window_,
        [&](const platform::FrameBuffer& s) {
          const int x = at.left + static_cast<int>((first.x + 0.5) * at.scale);
          const int y = at.top + static_cast<int>((first.y + 0.5) * at.scale);
          return x < s.width && y < s.height && RgbOf(s.At(x, y)) == first.expected;
        },
        kStartTimeout, shot);
    if (shot.width > 0) testing_support::SaveForInspection(shot, name);
    return shot;
  }

  Xvfb x_;
  std::optional<ChildProcess> probe_;
  std::optional<ProbeReport> report_;
  WindowId window_ = 0;
  std::vector<std::string> start_lines_;
};

TEST_F(ProbeWindow, ShowsTheFrameInACentredWindowOfExactlyItsSize) {
  ASSERT_NO_FATAL_FAILURE(StartProbe());
  const WindowGeometry centred{(Xvfb::kScreenWidth - probe::kFrameWidth) / 2,
                               (Xvfb::kScreenHeight - probe::kFrameHeight) / 2, probe::kFrameWidth,
                               probe::kFrameHeight};
  EXPECT_EQ(x_.GeometryOf(window_), centred) << x_.last_failure();

  const platform::FrameBuffer shot = Shot({}, "desktop_window");
  ASSERT_EQ(shot.width, probe::kFrameWidth) << x_.last_failure();
  ASSERT_EQ(shot.height, probe::kFrameHeight);
  EXPECT_THAT(Mismatches(shot, {}), IsEmpty());
  ASSERT_NO_FATAL_FAILURE(EndWithEscape());
}

TEST_F(ProbeWindow, IsTitledAfterTheProgramsExecutable) {
  ASSERT_NO_FATAL_FAILURE(StartProbe());
  EXPECT_EQ(testing_support::WindowName(x_.display(), window_), std::string("frame_probe"));
  ASSERT_NO_FATAL_FAILURE(EndWithEscape());
}

TEST_F(ProbeWindow, FullScreenScalesTheFrameToFitBetweenBlackBars) {
  ASSERT_NO_FATAL_FAILURE(StartProbe({"FRAME_PROBE_DEPTH=16"}));
  EXPECT_EQ(x_.GeometryOf(window_), (WindowGeometry{0, 0, Xvfb::kScreenWidth, Xvfb::kScreenHeight}))
      << x_.last_failure();

  // 1024x768 on 1280x1024: scaled by 1.25 to 1280x960, 32 rows of black above and below.
  const Placement fitted{0, 32, 1.25};
  const platform::FrameBuffer shot = Shot(fitted, "desktop_fullscreen");
  ASSERT_EQ(shot.width, Xvfb::kScreenWidth) << x_.last_failure();
  ASSERT_EQ(shot.height, Xvfb::kScreenHeight);
  EXPECT_THAT(Mismatches(shot, fitted), IsEmpty());
  const Rgb black{0, 0, 0};
  for (const int y : {0, 31, 992, 1023})
    for (const int x : {0, 640, 1279}) EXPECT_EQ(RgbOf(shot.At(x, y)), black) << "bar at (" << x << ", " << y << ")";
  ASSERT_NO_FATAL_FAILURE(EndWithEscape());
}

TEST_F(ProbeWindow, CloseRequestLeavesTheProgramRunningUntilEscape) {
  ASSERT_NO_FATAL_FAILURE(StartProbe());
  ASSERT_TRUE(x_.RequestClose(window_)) << x_.last_failure();
  EXPECT_EQ(probe_->Wait(1s), std::nullopt) << "ended on a close request";
  EXPECT_TRUE(x_.GeometryOf(window_)) << "the window went away";
  ASSERT_NO_FATAL_FAILURE(EndWithEscape());
}

struct KeyCase {
  const char* name;  // X keysym, as xdotool takes it
  int code;
  int presses = 1;  // xdotool holds the left Shift or Ctrl with the right one
};

TEST_F(ProbeWindow, KeysArriveAsTheirKeyCodes) {
  const KeyCase keys[] = {
      {"BackSpace", 8},    {"Tab", 9},
      {"Return", 13},      {"KP_Enter", 13},
      {"Shift_L", 16},     {"Shift_R", 16, 2},
      {"Control_L", 17},   {"Control_R", 17, 2},
      {"Alt_L", 18},       {"Pause", 19},
      {"Caps_Lock", 20},   {"F5", 116},
      {"space", 32},       {"Prior", 33},
      {"Next", 34},        {"End", 35},
      {"Home", 36},        {"Left", 37},
      {"Up", 38},          {"Right", 39},
      {"Down", 40},        {"Insert", 45},
      {"Delete", 46},      {"0", 48},
      {"5", 53},           {"9", 57},
      {"a", 65},           {"A", 65},
      {"m", 77},           {"z", 90},
      {"KP_0", 96},        {"KP_1", 97},
      {"KP_9", 105},       {"KP_Multiply", 106},
      {"KP_Add", 107},     {"KP_Subtract", 109},
      {"KP_Decimal", 110}, {"KP_Divide", 111},
      {"F1", 112},         {"F12", 123},
      {"semicolon", 186},  {"equal", 187},
      {"comma", 188},      {"minus", 189},
      {"period", 190},     {"slash", 191},
      {"grave", 192},      {"bracketleft", 219},
      {"backslash", 220},  {"bracketright", 221},
      {"apostrophe", 222},
  };
  ASSERT_NO_FATAL_FAILURE(StartProbe());
  for (const KeyCase& key : keys) {
    ASSERT_TRUE(x_.Tap(window_, key.name, 40ms)) << x_.last_failure();
    const std::string hit = "hit " + std::to_string(key.code);
    std::vector<std::string> hits = Hits(report_->Until("up " + std::to_string(key.code), kInputTimeout));
    if (key.code != 16) std::erase(hits, "hit 16");  // "A" comes with a Shift press of its own
    EXPECT_EQ(hits, std::vector<std::string>(key.presses, hit)) << key.name;
  }
  ASSERT_NO_FATAL_FAILURE(EndWithEscape());
}

TEST_F(ProbeWindow, MouseButtonsArriveAsLeftOneRightTwoMiddleThree) {
  struct ButtonCase {
    int x_button;
    int code;
  };
  ASSERT_NO_FATAL_FAILURE(StartProbe());
  for (const ButtonCase& button : {ButtonCase{1, 1}, {3, 2}, {2, 3}}) {
    ASSERT_TRUE(x_.Click(window_, 300, 400, button.x_button)) << x_.last_failure();
    const std::string click = "click " + std::to_string(button.code);
    EXPECT_THAT(Hits(report_->Until(click, kInputTimeout)), ElementsAre(click)) << "X button " << button.x_button;
  }
  ASSERT_NO_FATAL_FAILURE(EndWithEscape());
}

// Pixels of `shot` that differ from `before` with the mark drawn over it.
int MarkMismatches(const platform::FrameBuffer& before, const platform::FrameBuffer& shot, std::string& first) {
  const probe::Block& m = probe::kMark;
  int wrong = 0;
  for (int y = 0; y < before.height; ++y) {
    for (int x = 0; x < before.width; ++x) {
      const bool marked = x >= m.x && x < m.x + m.width && y >= m.y && y < m.y + m.height;
      const Rgb expected = marked ? RgbOfColour(m.colour) : RgbOf(before.At(x, y));
      if (RgbOf(shot.At(x, y)) == expected) continue;
      if (wrong++ == 0)
        first = "(" + std::to_string(x) + ", " + std::to_string(y) + "): " + ToString(RgbOf(shot.At(x, y))) +
                " instead of " + ToString(expected);
    }
  }
  return wrong;
}

// The probe draws nothing but the mark after its first frame: the screen
// shows that small part drawn in place over the frame, pixel for pixel, and
// keeps showing it while frames with nothing new, or the same mark again, go by.
TEST_F(ProbeWindow, APartDrawnLaterShowsExactlyOverTheShownFrame) {
  ASSERT_NO_FATAL_FAILURE(StartProbe());
  const platform::FrameBuffer before = Shot({}, "desktop_before_mark");
  ASSERT_EQ(before.width, probe::kFrameWidth) << x_.last_failure();
  ASSERT_EQ(before.height, probe::kFrameHeight);
  ASSERT_THAT(Mismatches(before, {}), IsEmpty());

  const probe::Block& m = probe::kMark;
  for (const char* when : {"first click", "second click"}) {
    ASSERT_TRUE(x_.Click(window_, 300, 400)) << x_.last_failure();
    EXPECT_THAT(Hits(report_->Until("click 1", kInputTimeout)), ElementsAre("click 1")) << when;
    platform::FrameBuffer shot;
    const bool marked = x_.WaitForScreen(
        window_, [&](const platform::FrameBuffer& s) { return RgbOf(s.At(m.x + 1, m.y + 1)) == RgbOfColour(m.colour); },
        kInputTimeout, shot);
    ASSERT_TRUE(marked) << when << ": " << x_.last_failure();
    std::this_thread::sleep_for(200ms);  // a dozen frames with nothing new
    ASSERT_TRUE(x_.WaitForScreen(
        window_, [](const platform::FrameBuffer&) { return true; }, kInputTimeout, shot));
    testing_support::SaveForInspection(shot, "desktop_mark");
    std::string first;
    EXPECT_EQ(MarkMismatches(before, shot, first), 0) << when << ", first at " << first;
  }
  ASSERT_NO_FATAL_FAILURE(EndWithEscape());
}

// A window resized away and back between two presents gets a new surface
// from SDL, which frees the old one: the frame must not be left drawing in it.
TEST_F(ProbeWindow, ResizedAwayAndBackWithinAFrameStillShowsTheFrame) {
  ASSERT_NO_FATAL_FAILURE(StartProbe());
  for (int time = 0; time < 20; ++time) {
    ASSERT_TRUE(
        testing_support::ResizeAwayAndBack(x_.display(), window_, 500, 400, probe::kFrameWidth, probe::kFrameHeight));
    std::this_thread::sleep_for(40ms);  // a few frames
  }
  // Once the program has caught up with the last resize, the whole frame shows.
  platform::FrameBuffer shot;
  x_.WaitForScreen(
      window_,
      [](const platform::FrameBuffer& s) { return s.width == probe::kFrameWidth && Mismatches(s, {}).empty(); },
      kInputTimeout, shot);
  if (shot.width > 0) testing_support::SaveForInspection(shot, "desktop_resized_back");
  ASSERT_EQ(shot.width, probe::kFrameWidth) << x_.last_failure() << "\nprobe's stderr: " << probe_->Stderr();
  EXPECT_THAT(Mismatches(shot, {}), IsEmpty());
  ASSERT_NO_FATAL_FAILURE(EndWithEscape());
}

// Pacing runs on the monotonic clock; the wall clock, however far from
// today, only moves where MilliSecs counts from.
class ProbeWithWallClockAt : public ProbeWindow, public ::testing::WithParamInterface<int> {
 protected:
  // Seconds from now to 1 January of the year, wall clock time.
  static long long ShiftTo(int year) {
    std::tm start{};
    start.tm_year = year - 1900;
    start.tm_mday = 1;
    return static_cast<long long>(timegm(&start)) - static_cast<long long>(std::time(nullptr));
  }
};

TEST_P(ProbeWithWallClockAt, PacesSixtyFramesASecondAndCountsFromThatTime) {
  const long long shift = ShiftTo(GetParam());
  const char* asan = std::getenv("ASAN_OPTIONS");
  ASSERT_NO_FATAL_FAILURE(StartProbe(
      {"LD_PRELOAD=" WALL_CLOCK_SHIFT_PATH, "WALL_CLOCK_SHIFT=" + std::to_string(shift),
       // the sanitizer runtime then loads after the preloaded library
       std::string("ASAN_OPTIONS=") + (asan && *asan ? std::string(asan) + ":" : "") + "verify_asan_link_order=0"}));
  const std::optional<std::uint32_t> millisecs = StartMilliSecs();
  ASSERT_TRUE(millisecs);
  const long long wall_millis = (static_cast<long long>(std::time(nullptr)) + shift) * 1000;
  const auto expected = static_cast<std::uint32_t>(((wall_millis % (1LL << 32)) + (1LL << 32)) % (1LL << 32));
  EXPECT_LT(static_cast<std::int32_t>(*millisecs - expected), 10000) << "MilliSecs " << *millisecs;
  EXPECT_GT(static_cast<std::int32_t>(*millisecs - expected), -10000) << "MilliSecs " << *millisecs;

  const double rate = FramesPerSecond(2s);
  EXPECT_GT(rate, 50);
  EXPECT_LT(rate, 70);
  ASSERT_NO_FATAL_FAILURE(EndWithEscape());
}

INSTANTIATE_TEST_SUITE_P(Years, ProbeWithWallClockAt, ::testing::Values(1901, 1969, 2105, 2263),
                         [](const auto& info) { return "Year" + std::to_string(info.param); });

// A request the X server refuses ends the program as a lost display does.
TEST(ProbeRefusedRequest, EndsWithOneLineOnStderrAndStatusOne) {
  Xvfb x;
  ASSERT_TRUE(x.ok()) << x.error();
  ChildProcess probe = x.Start(FRAME_PROBE_PATH, {"FRAME_PROBE_REFUSED_REQUEST=1"});
  ASSERT_TRUE(probe.started()) << probe.error();
  EXPECT_EQ(probe.Wait(kStartTimeout), 1) << probe.Stderr();
  const std::string err = probe.Stderr();
  EXPECT_THAT(err, ::testing::StartsWith("kelvarion: the X server refused a request: BadWindow"));
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

TEST_F(ProbeWindow, HeldKeyIsOnePressAndStaysDownUntilReleased) {
  ASSERT_NO_FATAL_FAILURE(StartProbe());
  ASSERT_TRUE(x_.KeyDown(window_, "Left")) << x_.last_failure();
  EXPECT_THAT(report_->Until("down 37", kInputTimeout), ElementsAre("hit 37", "down 37"));
  // Past the keyboard's auto-repeat delay: repeats are no new presses.
  std::this_thread::sleep_for(1500ms);
  ASSERT_TRUE(x_.KeyUp(window_, "Left")) << x_.last_failure();
  EXPECT_THAT(report_->Until("up 37", kInputTimeout), ElementsAre("up 37"));
  ASSERT_NO_FATAL_FAILURE(EndWithEscape());
}

struct MissingDisplay {
  const char* name;
  std::vector<std::string> environment;
};

void PrintTo(const MissingDisplay& c, std::ostream* os) { *os << c.name; }

class ProbeWithoutDisplay : public ::testing::TestWithParam<MissingDisplay> {};

TEST_P(ProbeWithoutDisplay, EndsWithOneLineOnStderrAndStatusOne) {
  testing_support::ChildOptions options;
  options.environment = GetParam().environment;
  options.environment.push_back(testing_support::WithoutLeakCheck());
  ChildProcess probe({FRAME_PROBE_PATH}, options);
  ASSERT_TRUE(probe.started()) << probe.error();
  EXPECT_EQ(probe.Wait(kEndTimeout), 1);
  const std::string err = probe.Stderr();
  EXPECT_THAT(err, ::testing::StartsWith("kelvarion: cannot open the display: "));
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

INSTANTIATE_TEST_SUITE_P(
    Displays, ProbeWithoutDisplay,
    ::testing::Values(
        // No X server on this display number, and no other video driver to fall back on.
        MissingDisplay{"NoXServer", {"DISPLAY=:8999", "SDL_VIDEODRIVER=x11"}},
        // A Wayland display named that is not there, with and without a runtime folder to find it in.
        MissingDisplay{"NoWaylandSocket",
                       {"DISPLAY=", "WAYLAND_DISPLAY=kelvarion-no-such-display", "XDG_RUNTIME_DIR=/tmp"}},
        MissingDisplay{"NoWaylandRuntimeFolder",
                       {"DISPLAY=", "WAYLAND_DISPLAY=kelvarion-no-such-display", "XDG_RUNTIME_DIR="}}),
    testing_support::NamedByItsName());

}  // namespace
