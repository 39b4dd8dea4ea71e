#include "support/game_run.h"

#include "main.h"

namespace game_testing {

const testing_support::Program& Game() {
  static const testing_support::Program game{.main = game::main, .start_up_presents = 1};
  return game;
}

bool RunGame(const GameRun& run) { return testing_support::RunProgram(Game(), run); }

}  // namespace game_testing
