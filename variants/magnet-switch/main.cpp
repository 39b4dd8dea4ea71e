// The magnet switch's main routine: start-up with its built-in pictures, then
// one frame per iteration until Escape is held: background, side panel,
// spawn wave, ball chance, the player, the enemies, the balls.
#include "assets/magnet_switch_pictures.h"
#include "platform/platform.h"
#include "variants/common/extra.h"
#include "variants/common/field.h"
#include "variants/common/lists.h"
#include "variants/common/program_main.h"
#include "variants/common/spieler.h"
#include "variants/magnet-switch/state.h"
#include "variants/magnet/magnet_game.h"
#include "variants/magnet/spawn.h"

namespace variants {

using namespace platform;

namespace {

// Black text over the background; the counters show what the last frame left.
void DrawPanel(int wave) {
  DrawText("ERFOLGE...... " + ToText(bomb), 10, 10);
  DrawText("SPIELSTUFE... " + ToText(wave), 10, 25);
  DrawText("------------------", 10, 35);
  DrawText("BEDIENUNG:", 10, 55);
  DrawText("<--  Polaritaet wechseln", 10, 70);
  DrawText("-->  Magnetismus an/aus", 10, 85);
  DrawText("esc  Spiel verlassen", 10, 100);
  SetScale(3, 3);
  DrawText("KELVARION", 10, 685);
  SetScale(1, 1);
  DrawText("---------------------", 10, 720);
  DrawText("Ein Spiel vom", 10, 730);
  DrawText("KELVARION-TEAM", 10, 745);
}

}  // namespace

void main() {
  for (const assets::EmbeddedFile& picture : assets::kMagnetSwitchPictures)
    IncbinAdd(picture.name, picture.data, picture.size);

  list = New<TList>();
  gegnerlist = New<TList>();
  extralist = New<TList>();

  SeedRnd(MilliSecs());
  Graphics(1024, 768, 0, 60, 0);
  HideMouse();
  AutoMidHandle(1);
  SetBlend(3);
  textra::create();
  const Ref<tspieler> player = New<tspieler>();
  ListAddLast(list, player);
  const Image bg = LoadImage("incbin::bilder/bg.png", -1);
  int ticks = 0;
  const int spawninterval = 300;
  const int wavesize = 1;
  int wave = 0;
  SetClsColor(0, 120, 120);

  for (;;) {
    Cls();
    SetRotation(0);
    SetColor(0, 0, 0);
    SetAlpha(0.2f);
    DrawImage(bg, 512, 384, 0);
    SetAlpha(1);
    DrawPanel(wave);

    if (SpawnStep(ticks, spawninterval, wavesize, 100.0f, kScreen)) wave = wave + 1;
    BallChance(500);

    UpdateLists();
    Flip(-1);
    GCCollect();
    if (KeyDown(kKeyEscape)) break;
  }
  End();
}

}  // namespace variants
