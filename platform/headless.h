// The headless backend's controls, for tests: a virtual millisecond clock,
// input scripted by frame, the frame buffer and a log of draw calls.
//
// Frames are counted by presents: scripted events for frame N are delivered
// at the first event pump after N frames have been presented (frame 0: at the
// first pump of all). Flip pumps right after presenting. A program that waits
// pumps again without presenting: an event scripted with pump p is held back
// until the (p+1)-th pump after the N-th present. WaitKey pumps once before
// it drops pending presses (pump 1) and then once per wait step (pump 2 on).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/draw_log.h"
#include "platform/frame_buffer.h"

namespace platform::headless {

// Thrown by End() (and a program's exit) on the headless backend, so a test
// can run a whole program and carry on.
struct ProgramEnded {
  int status;
};

// Replaces the platform's state with a fresh headless one: clock at 0, no
// display, no registered files, no scripted input, draw log off.
void Install();

enum class EventType { KeyDown, KeyUp, ButtonDown, ButtonUp };
struct Event {
  EventType type;
  int code;  // key code or mouse button
};
inline constexpr int kDuringWaitKey = 2;  // the first pump of WaitKey's wait
void At(int frame, Event event, int pump = 0);
void PressKey(int frame, int key, int pump = 0);  // down and up at one pump
void HoldKey(int frame, int key, int pump = 0);   // down only
void ClickMouse(int frame, int button = 1, int pump = 0);

int Presented();                  // frames presented so far
std::int64_t Now();               // the virtual clock, ms
void Spend(std::int64_t millis);  // pretend work took this long (a late frame)
const std::vector<std::int64_t>& PresentTimes();
// Whether presents are kept: their times and a copy of the last frame (on
// after Install; the copy only while pixels are drawn). Long runs turn it
// off, so that nothing grows by the frame.
void KeepPresents(bool on);
const FrameBuffer& Screen();         // the frame buffer as drawn so far
const FrameBuffer& LastPresented();  // the last frame presented

void RecordDrawCalls(bool on);  // starts a fresh log when turned on
// Whether draws reach the frame buffer (on after Install). Long runs that
// read only the draw log turn it off: every call is still logged and checked,
// and no pixel changes.
void DrawPixels(bool on);
const DrawLog& DrawCalls();
void ClearDrawCalls();

// Called after each present with the number of frames presented so far.
void OnPresent(std::function<void(int frame)> hook);

// Writes a frame to a PNG file; false on failure.
bool SavePng(const FrameBuffer& frame, const std::string& path);

}  // namespace platform::headless
