/*
 * Builds, once, the Program for game::main: A pressed during the title's key wait starts play, and
 * one present follows the loop.
 */
#include "tests/game/support/game_run.h"

#include "game/main.h"
#include "platform/headless.h"

namespace game_testing {

const testing_support::Program& Game() {
  static const testing_support::Program game{
      .main = game::main,
      .start_up_presents = 1,
      .leave_start_up = [] { platform::headless::PressKey(1, platform::kKeyA, platform::headless::kDuringWaitKey); },
      .closing_presents = 1,
  };
  return game;
}

}  // namespace game_testing
