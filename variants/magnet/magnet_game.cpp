/*
 * Opens the magnet programs' window, lists and player, then walks the lists and draws the counters
 * in each frame. StartUp must run before UpdateLists, which reads the lists it makes.
 */
#include "variants/magnet/magnet_game.h"

#include "common/update_all.h"
#include "variants/common/drift_state.h"
#include "variants/common/lists.h"

namespace variants {

using namespace platform;

Ref<tspieler> StartUp() {
  list = New<TList>();
  gegnerlist = New<TList>();
  extralist = New<TList>();
  Graphics(1024, 768, 0, 60, 0);
  AutoMidHandle(1);
  SetBlend(3);
  const Ref<tspieler> player = New<tspieler>();
  ListAddLast(list, player);
  return player;
}

void UpdateLists() {
  // The player goes first, so the enemies walked next measure against the position it drifted to
  // in this frame.
  common::UpdateAll(list);
  common::UpdateAll(gegnerlist);
  common::UpdateAll(extralist);
}

void DrawCounters(const std::string& level) {
  SetAlpha(1);
  SetRotation(0);
  SetColor(255, 255, 255);
  DrawText("SCORE: " + ToText(bomb), 300, 700);
  DrawText("LEVEL: " + level, 300, 720);
}

}  // namespace variants
