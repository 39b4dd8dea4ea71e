// Whole runs of the magnet switch on the headless backend, from a folder that
// holds nothing (its pictures are built in), with the draw log of each
// iteration at hand in the hook between frames.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw_log.h"
#include "gegner.h"
#include "platform.h"
#include "support/program_run.h"

namespace switch_testing {

// The pictures as the draw log names them.
inline const std::string kBall = "incbin::bilder/extra.png";
inline const std::string kPlayer = "incbin::bilder/spieler.png";
inline const std::string kBg = "incbin::bilder/bg.png";
inline const std::string kEnemy = "incbin::bilder/gegner.png";

class SwitchRun : public ::testing::Test {
 protected:
  void SetUp() override;     // makes the empty folder
  void TearDown() override;  // removes it: the program has written nothing there

  // Runs the switch for `iterations` frames, Escape held at the end of the
  // last. The draw log is on; in each_frame(k) it holds the calls of the
  // k-th iteration only. The present that ends iteration k is k.
  bool Run(int iterations, testing_support::ProgramRun run) const;

  std::string folder_;
};

// Calls of one kind in a log; pictures and texts also by what they show.
std::vector<platform::DrawCall> Calls(const platform::DrawLog& log, platform::DrawCall::Kind kind,
                                      const std::string& what = "");
std::vector<platform::DrawCall> Calls(platform::DrawCall::Kind kind, const std::string& what = "");

// The player held still at the middle of the screen, velocity 0, as a hook
// between frames does it; an enemy's pull in the next frame is then the
// player's whole velocity after it.
void PinPlayer();

// An enemy of the given colour (charge 0 white, 1 black), made as a wave
// makes one and then given its colour.
platform::Ref<variants::tgegner> MakeEnemy(float x, float y, float spx, float spy, float force, int charge);

}  // namespace switch_testing
