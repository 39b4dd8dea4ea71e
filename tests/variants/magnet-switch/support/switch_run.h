// The magnet switch's tests: whole runs of the program (program_) on the
// headless backend from a folder that holds nothing, for its pictures are
// built in, and the steps and picture names they share. There is no title
// screen: the present that ends iteration k is k.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/platform.h"
#include "tests/support/drawn.h"
#include "tests/support/program_run.h"
#include "tests/variants/magnet/magnet_run.h"
#include "variants/common/gegner.h"

namespace switch_testing {

using testing_support::DrawLogging;
using testing_support::Drawn;

// The pictures as the draw log names them.
inline const std::string kBall = "incbin::bilder/extra.png";
inline const std::string kPlayer = "incbin::bilder/spieler.png";
inline const std::string kBg = "incbin::bilder/bg.png";
inline const std::string kEnemy = "incbin::bilder/gegner.png";

class SwitchTest : public ::testing::Test {
 protected:
  void SetUp() override;     // makes the empty folder
  void TearDown() override;  // removes it: the program has written nothing there

  std::string folder_;
  testing_support::Program program_;  // the switch, run in folder_
};

// The player held still at the middle of the screen, as in the other magnet
// programs' tests.
using magnet_testing::PinPlayer;

// An enemy of the given colour (charge 0 white, 1 black), made as a wave
// makes one and then given its colour.
platform::Ref<variants::tgegner> MakeEnemy(float x, float y, float spx, float spy, float force, int charge);

}  // namespace switch_testing
