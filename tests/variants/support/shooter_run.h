// Whole runs of the gravity shooter and the free shooter, which share one main
// routine: the program as the run support takes it, and the player a test
// looks at between frames. The runs themselves, the draw-log queries and the
// list queries are the tests' common ones (tests/support/).
//
// The frame loop presents once per iteration and nothing before it, so
// present k ends the k-th frame. Input scripted for present k is seen by the
// updates of frame k + 1, and by none before frame 2 (the first event pump
// comes with the first present); Escape held at present k ends the run after
// frame k.
#pragma once

#include <functional>

#include "platform/headless.h"
#include "platform/platform.h"
#include "tests/support/program_run.h"
#include "variants/common/lists.h"
#include "variants/common/program_main.h"
#include "variants/common/spieler.h"

namespace variants_testing {

inline const testing_support::Program kShooter{.main = &variants::main};

// The one player, the first element of `list`.
inline variants::tspieler& Player() { return **platform::Each<variants::tspieler>(variants::list).begin(); }

// Keeps the gun from firing in the next frame (its fourth update fires).
inline void HoldFire() { Player().firecount = 0; }

// A run that looks at one frame of a world the test has made: `set_up` runs
// after frame 2, the gun never fires, and when the run ends the draw log holds
// the drawings of frame 3 alone.
inline testing_support::Run ThirdFrameAfter(std::function<void()> set_up) {
  testing_support::Run run(kShooter, 3);
  run.draw_log = testing_support::DrawLogging::kWhole;
  run.each_frame = [set_up = std::move(set_up)](int frame) {
    HoldFire();
    if (frame != 2) return;
    platform::headless::ClearDrawCalls();
    set_up();
  };
  return run;
}

}  // namespace variants_testing
