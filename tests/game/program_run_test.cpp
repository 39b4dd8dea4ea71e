// The program-run support, on the game: every run starts from the globals'
// load-time values, a run that never ends fails at its frame limit, and the
// status a program ends with is checked.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <chrono>

#include "headless.h"
#include "state.h"
#include "support/game_run.h"

namespace {

using game_testing::Iteration;
using game_testing::RunGame;
using platform::kKeyEscape;
namespace headless = platform::headless;

void LeaveTitleAndStopAfter(int iterations) {
  headless::PressKey(1, platform::kKeyA, headless::kDuringWaitKey);
  headless::HoldKey(Iteration(iterations), kKeyEscape);
}

TEST(ProgramRun, StartsFromTheLoadTimeValuesWhateverThisProcessChanged) {
  const float hard = game::hard;
  const int levelziel = game::levelziel;
  game::hard = 12;
  game::levelziel = 5;
  game::gegnerlist = platform::New<platform::TList>();
  bool looked = false;
  EXPECT_TRUE(RunGame({
      .script =
          [&] {
            EXPECT_EQ(game::hard, hard);
            EXPECT_EQ(game::levelziel, levelziel);
            EXPECT_EQ(game::gegnerlist.get(), nullptr);
            LeaveTitleAndStopAfter(1);
          },
      .each_frame = [&](int present) { looked = looked || present == Iteration(1); },
      .after_end = [&] { EXPECT_TRUE(looked); },
  }));
  game::hard = hard;
  game::levelziel = levelziel;
  game::gegnerlist = nullptr;
}

TEST(ProgramRun, ARunThatNeverEndsFailsAtItsFrameLimit) {
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(RunGame({
      .script = [] { headless::PressKey(1, platform::kKeyA, headless::kDuringWaitKey); },
      .after_end = [] { ADD_FAILURE() << "the run ended"; },
      .frame_limit = 50,
  })) << "the failure above is expected";
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(60));
}

TEST(ProgramRun, EndsWithTheExpectedStatusOnly) {
  EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(RunGame({.script = [] { LeaveTitleAndStopAfter(1); }, .exit_status = 1})),
                          "the program ended with status 0, expected 1");
}

}  // namespace
