// The program-run support, on the game: every run starts from the globals'
// load-time values, a run that never ends fails at its frame limit, a run
// that ends before its last frame fails, and the status a program ends with
// is checked.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <chrono>

#include "game/state.h"
#include "platform/headless.h"
#include "tests/game/support/game_run.h"

namespace {

using game_testing::Game;
namespace headless = platform::headless;

TEST(ProgramRun, StartsFromTheLoadTimeValuesWhateverThisProcessChanged) {
  const float hard = game::hard;
  const int levelziel = game::levelziel;
  game::hard = 12;
  game::levelziel = 5;
  game::gegnerlist = platform::New<platform::TList>();
  bool looked = false;
  testing_support::Run run(Game(), 1);
  run.script = [&] {
    EXPECT_EQ(game::hard, hard);
    EXPECT_EQ(game::levelziel, levelziel);
    EXPECT_EQ(game::gegnerlist.get(), nullptr);
  };
  run.each_frame = [&](int present) { looked = looked || present == Game().Iteration(1); };
  run.after_end = [&] { EXPECT_TRUE(looked); };
  EXPECT_TRUE(run.Play());
  game::hard = hard;
  game::levelziel = levelziel;
  game::gegnerlist = nullptr;
}

TEST(ProgramRun, ARunThatNeverEndsFailsAtItsFrameLimit) {
  const auto start = std::chrono::steady_clock::now();
  auto run = testing_support::Run::EndedByScript(Game(), 50);
  run.script = [] { Game().leave_start_up(); };
  run.after_end = [] { ADD_FAILURE() << "the run ended"; };
  EXPECT_FALSE(run.Play()) << "the failure above is expected";
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(60));
}

TEST(ProgramRun, ARunThatEndsBeforeItsLastFrameFails) {
  // Escape, held from iteration 2, ends a run meant to last 5 iterations.
  testing_support::Run run(Game(), 5);
  run.script = [] { headless::HoldKey(Game().Iteration(2), platform::kKeyEscape); };
  EXPECT_FALSE(run.Play()) << "the failure above is expected";
}

TEST(ProgramRun, EndsWithTheExpectedStatusOnly) {
  testing_support::Run run(Game(), 1);
  run.exit_status = 1;
  EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(run.Play()), "the program ended with status 0, expected 1");
}

}  // namespace
