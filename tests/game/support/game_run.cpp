#include "support/game_run.h"

#include <gtest/gtest.h>

#include "headless.h"
#include "main.h"
#include "support/fresh_process.h"
#include "support/game_fixture.h"

namespace game_testing {

bool RunGame(const GameRun& run) {
  return testing_support::InFreshProcess([&] {
    // The child starts from this process: put the game back as it was loaded.
    ResetGameState();
    if (run.script) run.script();
    if (run.each_frame) platform::headless::OnPresent(run.each_frame);
    bool ended = false;
    try {
      game::main();
    } catch (const platform::headless::ProgramEnded& end) {
      EXPECT_EQ(end.status, 0);
      ended = true;
    }
    EXPECT_TRUE(ended);
    if (run.after_end) run.after_end();
  });
}

}  // namespace game_testing
