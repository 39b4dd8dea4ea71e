// A small world for driving the game's objects one update at a time: the
// headless platform with the game's pictures registered, fresh lists, and
// the game state at its start values. The draw log is on.
#pragma once

#include <gtest/gtest.h>

#include "game/spieler.h"
#include "game/state.h"
#include "platform/headless.h"

namespace game_testing {

// Puts every game-state global back to the value it had when the program was
// loaded (common::LoadTimeValues), and gives the game fresh, empty lists.
void ResetGameState();

class GameTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The one player, in spielerlist, with its position copied from the globals.
  platform::Ref<game::tspieler> AddPlayer(float x, float y);
};

// A GameTest that puts the game state back to its start values when it ends:
// whole-game runs fork this process and would inherit what a test changed.
class ObjectTest : public GameTest {
 protected:
  void TearDown() override;
};

// Calls update() once on every object of the list (one walk).
void Walk(const platform::Ref<platform::TList>& list);

}  // namespace game_testing
