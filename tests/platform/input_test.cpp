// Polled input on the headless backend: KeyHit, KeyDown, MouseHit and
// WaitKey against scripted presses, frame by frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/platform.h"

namespace {

using platform::kKeyA;
using platform::kKeyB;
using platform::kKeyC;
using platform::kKeyShift;
namespace headless = platform::headless;
using headless::EventType;

// One scripted event: the frame it arrives in, its type and code, and which pump within that frame
// delivers it, 0 by default.
struct Scripted {
  int frame;
  EventType type;
  int code;
  int pump = 0;
};

void Script(const std::vector<Scripted>& script) {
  // Hands each event to headless::At in list order.
  for (const Scripted& s : script) headless::At(s.frame, {s.type, s.code}, s.pump);
}

// A press is down and up within one pump.
std::vector<Scripted> Press(int frame, int code, int pump = 0) {
  // Both events share one frame and pump, so the press counts as a hit while the key is never seen
  // down.
  return {{frame, EventType::KeyDown, code, pump}, {frame, EventType::KeyUp, code, pump}};
}
std::vector<Scripted> Click(int frame, int button, int pump = 0) {
  return {{frame, EventType::ButtonDown, button, pump}, {frame, EventType::ButtonUp, button, pump}};
}
// Concatenates two scripts. a is taken by value and returned.
std::vector<Scripted> operator+(std::vector<Scripted> a, const std::vector<Scripted>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Every case calls this before scripting, so each starts from Install and a new 1024 x 768
// display.
void OpenDisplay() {
  headless::Install();
  platform::Graphics(1024, 768);
}

// ---- KeyHit, KeyDown and MouseHit, asked once after every Flip ------------

struct TimelineCase {
  const char* name;
  std::vector<Scripted> script;
  bool mouse;             // ask MouseHit(1) instead of KeyHit(A) and KeyDown(A)
  // Entry i is the value read after Flip i + 1.
  std::vector<int> hits;  // after Flip 1, 2, ...
  std::vector<int> down;  // KeyDown(A) after each Flip (keys only)
};

// Example: Press(2, A) reads 0 after Flip 1, 1 after Flip 2, then 0. KeyDown stays 0 because the
// release came in the same frame. A key pressed in frame 1 and released in frame 3 reads down
// after Flips 1 and 2 only.
const TimelineCase kTimelines[] = {
    {"a press is reported once, in the frame it came", Press(2, kKeyA), false, {0, 1, 0, 0}, {0, 0, 0, 0}},
    {"two presses within one frame count two", Press(2, kKeyA) + Press(2, kKeyA), false, {0, 2, 0, 0}, {0, 0, 0, 0}},
    {"a held key is one press and stays down until released",
     {{1, EventType::KeyDown, kKeyA}, {3, EventType::KeyUp, kKeyA}},
     false,
     {1, 0, 0, 0},
     {1, 1, 0, 0}},
    {"released and pressed again within one frame: a second press, still down",
     {{1, EventType::KeyDown, kKeyA}, {2, EventType::KeyUp, kKeyA}, {2, EventType::KeyDown, kKeyA}},
     false,
     {1, 1, 0, 0},
     {1, 1, 1, 1}},
    {"another key's presses are its own", Press(2, kKeyB) + Press(3, kKeyShift), false, {0, 0, 0, 0}, {0, 0, 0, 0}},
    {"clicks count like key presses", Click(2, 1) + Click(2, 1) + Click(4, 1), true, {0, 2, 0, 1}, {}},
    {"other buttons' clicks are their own", Click(2, 2) + Click(3, 3), true, {0, 0, 0, 0}, {}},
};

// The query runs once after every Flip, so each frame's count is read and taken before the next
// frame.
TEST(PolledInput, ReportsPressesFrameByFrame) {
  for (const TimelineCase& c : kTimelines) {
    SCOPED_TRACE(c.name);
    OpenDisplay();
    Script(c.script);
    std::vector<int> hits, down;
    for (std::size_t frame = 0; frame < c.hits.size(); ++frame) {
      platform::Flip();
      hits.push_back(c.mouse ? platform::MouseHit(1) : platform::KeyHit(kKeyA));
      if (!c.mouse) down.push_back(platform::KeyDown(kKeyA));
    }
    EXPECT_EQ(hits, c.hits);
    EXPECT_EQ(down, c.down);
  }
}

// Presses left unread during frames 1 to 3 add up: KeyHit returns 3 and then 0, and MouseHit
// returns the 2 clicks and then 0.
TEST(PolledInput, PressesNobodyAskedForWaitForTheNextCall) {
  OpenDisplay();
  Script(Press(1, kKeyA) + Press(2, kKeyA) + Press(3, kKeyA) + Click(2, 1) + Click(3, 1));
  for (int frame = 0; frame < 4; ++frame) platform::Flip();
  EXPECT_EQ(platform::KeyHit(kKeyA), 3);
  EXPECT_EQ(platform::KeyHit(kKeyA), 0);
  EXPECT_EQ(platform::MouseHit(1), 2);
  EXPECT_EQ(platform::MouseHit(1), 0);
}

// Even codes that were pressed in the script read 0 from every query when they are out of range.
TEST(PolledInput, CodesOutOfRangeReadAsNothing) {
  OpenDisplay();
  Script(Press(1, 0) + Press(1, 256) + Press(1, -3) + Click(1, 0) + Click(1, 99));
  platform::Flip();
  for (const int code : {0, 256, -3, 1000}) {
    EXPECT_EQ(platform::KeyHit(code), 0) << code;
    EXPECT_EQ(platform::KeyDown(code), 0) << code;
  }
  for (const int button : {0, 8, 99, -1}) EXPECT_EQ(platform::MouseHit(button), 0) << button;
}

// ---- WaitKey --------------------------------------------------------------
// Each case scripts input for frame 1, presents one frame and calls WaitKey.
// Pumps after that present: 0 is Flip's own, 1 WaitKey's first (before it
// drops pending presses), kDuringWaitKey on arrive while it waits.

struct Check {
  enum What { KeyHit, KeyDown, MouseHit } what;
  int code;
  int expected;
};

// Runs the query a Check names. The final -1 is reached only for a value outside the enum.
int Ask(const Check& c) {
  switch (c.what) {
    case Check::KeyHit:
      return platform::KeyHit(c.code);
    case Check::KeyDown:
      return platform::KeyDown(c.code);
    case Check::MouseHit:
      return platform::MouseHit(c.code);
  }
  return -1;
}

struct WaitKeyCase {
  const char* name;
  std::vector<Scripted> script;
  int returns;
  std::vector<Check> after;
};

// Pumps from kWait on are those WaitKey runs while it waits, and kWait + n arrives n pumps later.
constexpr int kWait = headless::kDuringWaitKey;

// In the first case, A comes at Flip's pump and is dropped. B comes during the wait, so WaitKey
// returns it and its hit is used up: KeyHit(B) then reads 0.
const WaitKeyCase kWaitKeyCases[] = {
    {"a press made before is dropped; the next one is taken",
     Press(1, kKeyA) + Press(1, kKeyB, kWait),
     kKeyB,
     {{Check::KeyHit, kKeyA, 0}, {Check::KeyHit, kKeyB, 0}}},
    {"a press arriving as it starts counts as made before",
     Press(1, kKeyA, 1) + Press(1, kKeyB, kWait),
     kKeyB,
     {{Check::KeyHit, kKeyA, 0}}},
    {"it waits as long as no key comes", Press(1, kKeyC, kWait + 5), kKeyC, {{Check::KeyHit, kKeyC, 0}}},
    {"clicks before and during the wait neither end it nor are dropped",
     Click(1, 1) + Click(1, 1, kWait) + Press(1, kKeyC, kWait + 1),
     kKeyC,
     {{Check::MouseHit, 1, 2}}},
    {"a key let go during the wait does not end it",
     std::vector<Scripted>{{1, EventType::KeyDown, kKeyShift}, {1, EventType::KeyUp, kKeyShift, kWait}} +
         Press(1, kKeyA, kWait + 1),
     kKeyA,
     {{Check::KeyDown, kKeyShift, 0}}},
    {"a key held through the wait is still down, its press dropped",
     std::vector<Scripted>{{1, EventType::KeyDown, kKeyShift}} + Press(1, kKeyA, kWait),
     kKeyA,
     {{Check::KeyDown, kKeyShift, 1}, {Check::KeyHit, kKeyShift, 0}}},
};

// Each case presents one frame, calls WaitKey once, and then runs its checks in order.
TEST(WaitKey, DropsEarlierPressesAndTakesTheNextKeyPress) {
  for (const WaitKeyCase& c : kWaitKeyCases) {
    SCOPED_TRACE(c.name);
    OpenDisplay();
    Script(c.script);
    platform::Flip();
    EXPECT_EQ(platform::WaitKey(), c.returns);
    for (const Check& check : c.after) EXPECT_EQ(Ask(check), check.expected) << "code " << check.code;
  }
}

}  // namespace
