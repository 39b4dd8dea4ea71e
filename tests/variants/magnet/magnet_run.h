// Whole runs of a magnet program (the duo or the solo, whichever test binary
// includes this) on the headless backend, and the checks of the rules both
// programs share. Frame k ends with present k: there is no title screen.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "platform/headless.h"
#include "platform/platform.h"
#include "tests/support/drawn.h"
#include "tests/support/list_contents.h"
#include "tests/support/program_run.h"
#include "variants/common/drift_state.h"
#include "variants/common/extra.h"
#include "variants/common/gegner.h"
#include "variants/common/lists.h"
#include "variants/common/program_main.h"
#include "variants/common/spieler.h"

namespace magnet_testing {

using testing_support::DrawLogging;
using testing_support::Drawn;
using testing_support::TextsDrawn;

// The program under test: its main routine, run in the folder that holds the
// picture files.
inline const testing_support::Program kProgram{.main = variants::main};

// Events scripted for present n reach the program as frame n presents, so a
// key that an update reads in frame k is scripted at k - 1; Escape, read at
// the end of a frame, is seen in frame n itself.
constexpr int SeenIn(int frame) { return frame - 1; }

// An enemy placed by a test, resting unless given a step.
inline platform::Ref<variants::tgegner> PlaceEnemy(float x, float y, float spx, float spy, float force) {
  return variants::tgegner::create(x, y, spx, spy, force);
}

inline platform::Ref<variants::textra> PlaceBall(int x, int y) {
  const platform::Ref<variants::textra> ball = variants::textra::create();
  ball->x = x;
  ball->y = y;
  return ball;
}

// The player held still at the middle of the screen, velocity 0, as a hook
// between frames does it; an enemy's pull in the next frame is then the
// player's whole velocity after it.
inline void PinPlayer() {
  variants::spielerx = 512;
  variants::spielery = 384;
  variants::spielerspx = 0;
  variants::spielerspy = 0;
}

// The drawing colour of a call.
inline void ExpectTint(const platform::DrawCall& call, int red, int green, int blue) {
  EXPECT_EQ(call.state.red, red);
  EXPECT_EQ(call.state.green, green);
  EXPECT_EQ(call.state.blue, blue);
}

// The player's velocity after one enemy at (x, y) acted on it from the
// player's place, towards the enemy (direction +1) or away from it (-1), as
// the rule gives it: force / dist along the line between them.
struct Velocity {
  float x, y;
};
inline Velocity AfterOnePull(float x, float y, float force, int direction) {
  const double dx = static_cast<double>(x) - variants::spielerx;
  const double dy = static_cast<double>(y) - variants::spielery;
  const double dist = static_cast<float>(std::sqrt(dx * dx + dy * dy));
  return {static_cast<float>(direction * ((dx / dist) / (dist / force))),
          static_cast<float>(direction * ((dy / dist) / (dist / force)))};
}

}  // namespace magnet_testing
