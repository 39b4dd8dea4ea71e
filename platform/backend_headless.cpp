// The headless backend: a virtual clock, input scripted by frame, presented
// frames kept in memory. Tests drive whole programs through it.
#include <algorithm>
#include <fstream>
#include <list>
#include <stdexcept>

#include "platform/headless.h"
#include "platform/platform_state.h"
#include "platform/png_codec.h"

namespace platform::headless {
namespace {

// Pumps in a row without a present or a scripted event before we decide a
// program is waiting for input that will never come.
constexpr int kIdlePumpLimit = 100000;

class HeadlessBackend final : public Backend {
 public:
  void Open(FrameBuffer& frame, int width, int height, bool) override { frame.Resize(width, height); }
  void Close() override {}

  void Present(FrameBuffer& frame) override {
    spinning = false;
    if (keep_presents) {
      if (State().draw_pixels) last_presented = frame;  // a run that draws no pixels has no frame to keep
      present_times.push_back(now);
    }
    ++presented;
    pumps_since_present = 0;
    idle_pumps = 0;
    if (hook) hook(presented);
  }

  void PumpEvents(Input& input) override {
    spinning = false;
    ++pumps_since_present;
    bool delivered = false;
    for (auto it = script.begin(); it != script.end();) {
      const Scripted& s = *it;
      const bool due = s.frame < presented || (s.frame == presented && s.pump < pumps_since_present);
      if (!due) {
        ++it;
        continue;
      }
      switch (s.event.type) {
        case EventType::KeyDown:
          input.KeyPressed(s.event.code);
          break;
        case EventType::KeyUp:
          input.KeyReleased(s.event.code);
          break;
        case EventType::ButtonDown:
          input.ButtonPressed(s.event.code);
          break;
        case EventType::ButtonUp:
          input.ButtonReleased(s.event.code);
          break;
      }
      it = script.erase(it);
      delivered = true;
    }
    if (delivered) {
      idle_pumps = 0;
    } else if (++idle_pumps > kIdlePumpLimit) {
      throw std::runtime_error("headless: the program waits for input that no script provides");
    }
  }

  // Time stands still between the program's other calls, except that a
  // program spinning on the clock sees a millisecond pass per repeated read.
  std::int64_t Millis() override {
    if (spinning) ++now;
    spinning = true;
    return now;
  }
  void WaitUntil(std::int64_t millis) override {
    spinning = false;
    now = std::max(now, millis);
  }
  // Scripted events are due by frame and pump, not by time: waiting for
  // them is waiting out the time.
  void WaitForEvents(std::int64_t millis) override { WaitUntil(millis); }
  void HideCursor() override {}
  [[noreturn]] void Exit(int status) override { throw ProgramEnded{status}; }

  std::int64_t now = 0;
  bool spinning = false;  // the last call was a read of the clock
  int presented = 0;
  int pumps_since_present = 0;
  int idle_pumps = 0;
  struct Scripted {
    int frame;
    int pump;
    Event event;
  };
  std::list<Scripted> script;  // in scripting order
  bool keep_presents = true;
  std::vector<std::int64_t> present_times;
  FrameBuffer last_presented;
  DrawLog log;
  std::function<void(int)> hook;
};

HeadlessBackend& Headless() {
  auto* backend = dynamic_cast<HeadlessBackend*>(State().backend.get());
  if (!backend) throw std::logic_error("headless: not installed");
  return *backend;
}

}  // namespace

void Install() { InstallBackend(std::make_unique<HeadlessBackend>()); }

void At(int frame, Event event, int pump) { Headless().script.push_back({frame, pump, event}); }

void PressKey(int frame, int key, int pump) {
  At(frame, {EventType::KeyDown, key}, pump);
  At(frame, {EventType::KeyUp, key}, pump);
}

void HoldKey(int frame, int key, int pump) { At(frame, {EventType::KeyDown, key}, pump); }

void ClickMouse(int frame, int button, int pump) {
  At(frame, {EventType::ButtonDown, button}, pump);
  At(frame, {EventType::ButtonUp, button}, pump);
}

int Presented() { return Headless().presented; }
std::int64_t Now() { return Headless().now; }
void Spend(std::int64_t millis) { Headless().now += millis; }
const std::vector<std::int64_t>& PresentTimes() { return Headless().present_times; }
void KeepPresents(bool on) { Headless().keep_presents = on; }
const FrameBuffer& Screen() { return State().frame; }
const FrameBuffer& LastPresented() { return Headless().last_presented; }

void RecordDrawCalls(bool on) {
  HeadlessBackend& b = Headless();
  b.log.clear();
  State().log = on ? &b.log : nullptr;
}

void DrawPixels(bool on) { State().draw_pixels = on; }

const DrawLog& DrawCalls() { return Headless().log; }
void ClearDrawCalls() { Headless().log.clear(); }
void OnPresent(std::function<void(int)> hook) { Headless().hook = std::move(hook); }

bool SavePng(const FrameBuffer& frame, const std::string& path) {
  const std::vector<std::uint32_t> pixels = frame.Pixels();
  if (frame.width <= 0 || frame.height <= 0 ||
      pixels.size() != static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.height))
    return false;
  const std::vector<std::uint8_t> png = EncodePng(pixels.data(), frame.width, frame.height);
  if (png.empty()) return false;  // nothing to write: leave no empty file behind
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  return static_cast<bool>(out);
}

}  // namespace platform::headless

namespace platform {

std::unique_ptr<Backend> MakeHeadlessBackend() { return std::make_unique<headless::HeadlessBackend>(); }

}  // namespace platform
