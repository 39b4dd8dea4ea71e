#include "variants/bomb-shooter/main.h"

#include "common/update_all.h"
#include "variants/common/bullet.h"
#include "variants/common/drift_state.h"
#include "variants/common/field.h"
#include "variants/common/lists.h"
#include "variants/common/program_main.h"
#include "variants/common/spieler.h"
#include "variants/magnet/spawn.h"

namespace variants {

using namespace platform;

namespace {

constexpr int kSpawnInterval = 300;  // a wave comes when ticks exceeds it
constexpr int kWaveSize = 1;         // enemies per wave
constexpr float kTop = 7.0f;         // hard grows per wave while below it

}  // namespace

void RunningFrame(int& ticks, const Image& bg) {
  Cls();
  SetRotation(0);
  // One enemy per wave on a random edge of the band, crossing it.
  SpawnStep(ticks, kSpawnInterval, kWaveSize, kTop, kBand);
  BallChance(1000);
  DrawImage(bg, 512, 384, 0);
  common::UpdateAll(list);
  common::UpdateAll(gegnerlist);
  common::UpdateAll(bulletlist);
  common::UpdateAll(extralist);
  SetAlpha(1);
  SetRotation(0);
  DrawText("SCORE: " + ToText(bomb), 300, 700);
  DrawText("LEVEL: " + ToText(hard), 300, 720);
}

void main() {
  list = New<TList>();
  gegnerlist = New<TList>();
  bulletlist = New<TList>();
  extralist = New<TList>();

  // Full screen: the frame scaled to fit the display.
  Graphics(1024, 768, 16, 60, 0);
  AutoMidHandle(1);
  SetBlend(4);
  const Ref<tspieler> player = New<tspieler>();
  ListAddLast(list, player);
  const Image bg = LoadImage("bilder/bg.png", -1);
  int ticks = 0;

  for (;;) {
    RunningFrame(ticks, bg);
    Flip(-1);
    GCCollect();
    if (KeyDown(kKeyEscape)) End();
  }
}

}  // namespace variants
