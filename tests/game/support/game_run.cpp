#include "support/game_run.h"

#include <gtest/gtest.h>

#include "headless.h"
#include "main.h"
#include "support/fresh_process.h"

namespace game_testing {

bool RunGame(const GameRun& run) {
  return testing_support::InFreshProcess([&] {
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
