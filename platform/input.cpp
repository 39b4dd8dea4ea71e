// Input state and the polled input operations.
#include "platform/input.h"

#include "platform/platform.h"
#include "platform/platform_state.h"

namespace platform {
namespace {

// The longest WaitKey sleeps between looks at its input.
constexpr std::int64_t kWaitKeyPumpMillis = 100;

}  // namespace

// Codes outside 1..255 are ignored, 0 included. Each press marks the key held and adds one to its
// count, so two presses between KeyHit calls make KeyHit return 2.
void Input::KeyPressed(int key) {
  if (!ValidKey(key)) return;
  down_[key] = true;
  ++key_hits_[key];
}

void Input::KeyReleased(int key) {
  if (ValidKey(key)) down_[key] = false;
}

void Input::ButtonPressed(int button) {
  if (!ValidButton(button)) return;
  button_down_[button] = true;
  ++button_hits_[button];
}

void Input::ButtonReleased(int button) {
  if (ValidButton(button)) button_down_[button] = false;
}

// Only the held state is cleared. Pending press counts stay, so a press made just before focus was
// lost is still reported by KeyHit.
void Input::ReleaseAll() {
  down_.fill(false);
  button_down_.fill(false);
}

bool Input::Down(int key) const { return ValidKey(key) && down_[key]; }

int Input::TakeKeyHits(int key) {
  if (!ValidKey(key)) return 0;
  const int hits = key_hits_[key];
  key_hits_[key] = 0;
  return hits;
}

int Input::TakeButtonHits(int button) {
  if (!ValidButton(button)) return 0;
  const int hits = button_hits_[button];
  button_hits_[button] = 0;
  return hits;
}

void Input::DropKeyHits() { key_hits_.fill(0); }

// Scans from code 1 upward and takes one press from the lowest code with any pending. With two
// presses of 65 and one of 27 pending, calls return 27, then 65, then 65, then 0.
int Input::TakeAnyKeyPress() {
  for (int key = 1; key < kKeys; ++key) {
    if (key_hits_[key] > 0) {
      --key_hits_[key];
      return key;
    }
  }
  return 0;
}

int KeyDown(int key) { return State().input.Down(key) ? 1 : 0; }
int KeyHit(int key) { return State().input.TakeKeyHits(key); }
int MouseHit(int button) { return State().input.TakeButtonHits(button); }

// The first pump and the drop make presses from before the call not end the wait. A key already
// held counts only once it is pressed again.
int WaitKey() {
  PlatformState& s = State();
  s.backend->PumpEvents(s.input);
  s.input.DropKeyHits();
  for (;;) {
    // Sleeps until an event comes, and no longer than a step.
    s.backend->WaitForEvents(s.backend->Millis() + kWaitKeyPumpMillis);
    // The pump after each wait feeds the new events into input before the pending presses are
    // checked.
    s.backend->PumpEvents(s.input);
    if (const int key = s.input.TakeAnyKeyPress()) return key;
  }
}

}  // namespace platform
