#include "main.h"

#include "bullet.h"
#include "drift_state.h"
#include "extra.h"
#include "gegner.h"
#include "lists.h"
#include "program_main.h"
#include "spieler.h"
#include "update_all.h"

namespace variants {

using namespace platform;

namespace {

constexpr int kSpawnInterval = 300;  // a wave comes when ticks exceeds it
constexpr int kWaveSize = 1;         // enemies per wave

// One enemy per wave on a random edge of the band, crossing it at right
// angles. The draws: the side, then one place along the edge per enemy.
void SpawnWave() {
  if (hard < 7.0f) hard = Single(D(hard) + 0.5);
  const int side = Rand(1, 4);
  for (int i = 1; i <= kWaveSize; ++i) {
    switch (side) {
      case 1:
        tgegner::create(150.0f, static_cast<float>(Rand(0, 768)), 1.0f, 0.0f, hard);
        break;
      case 2:
        tgegner::create(static_cast<float>(Rand(150, 900)), 0.0f, 0.0f, 1.0f, hard);
        break;
      case 3:
        tgegner::create(900.0f, static_cast<float>(Rand(0, 768)), -1.0f, 0.0f, hard);
        break;
      case 4:
        tgegner::create(static_cast<float>(Rand(150, 900)), 768.0f, 0.0f, -1.0f, hard);
        break;
    }
  }
}

}  // namespace

void RunningFrame(int& ticks, const Image& bg) {
  Cls();
  SetRotation(0);
  ticks = ticks + 1;
  if (ticks > kSpawnInterval) {
    ticks = 0;
    SpawnWave();
  }
  if (Rand(0, 1000) < 1) textra::create();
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
    if (KeyDown(27)) End();
  }
}

}  // namespace variants
