#include "game/main.h"

#include "assets/game_pictures.h"
#include "common/update_all.h"
#include "game/anzeige.h"
#include "game/boom.h"
#include "game/extra.h"
#include "game/gegner.h"
#include "game/pfeil.h"
#include "game/screens.h"
#include "game/spieler.h"
#include "game/spielerfx.h"
#include "game/state.h"
#include "game/typo.h"

namespace game {

using namespace platform;

namespace {

// One enemy and its warning marker on a random edge, in one random colour,
// and one ball of its own random colour. The draws come in this order: side,
// colour, place along the edge, ball colour, then the ball's position.
void SpawnWave() {
  const int side = Rand(1, 4);
  farb = Rand(0, 1);
  switch (side) {
    case 1:
      stelle = static_cast<float>(Rand(50, 718));
      tgegner::create(-100, stelle, 1, 0, hard, farb);
      tpfeil::create(0, stelle, farb);
      break;
    case 2:
      stelle = static_cast<float>(Rand(50, 974));
      tgegner::create(stelle, -100, 0, 1, hard, farb);
      tpfeil::create(stelle, 0, farb);
      break;
    case 3:
      stelle = static_cast<float>(Rand(50, 718));
      tgegner::create(1124, stelle, -1, 0, hard, farb);
      tpfeil::create(1024, stelle, farb);
      break;
    case 4:
      stelle = static_cast<float>(Rand(50, 974));
      tgegner::create(stelle, 868, 0, -1, hard, farb);
      tpfeil::create(stelle, 768, farb);
      break;
  }
  const int charge = Rand(0, 1);
  textra::create(charge, Single(D(hard) / 2));
}

}  // namespace

void RunningFrame(int& ticks, tanzeige& display, const Image& glow) {
  Cls();
  ticks = ticks + 1;
  if (ticks > levelziel) {
    ticks = 0;
    SpawnWave();
  }
  display.update();
  common::UpdateAll(gegnerlist);
  common::UpdateAll(extralist);
  common::UpdateAll(spielerlist);
  common::UpdateAll(pfeillist);
  common::UpdateAll(boomlist);
  common::UpdateAll(spielerfxlist);
  common::UpdateAll(typolist);
  // The glow over everything, at the position the player has just taken.
  SetColor(255, 255, 0);
  SetAlpha(0.08f);
  DrawImage(glow, spielerx, spielery, 0);
}

void main() {
  for (const assets::EmbeddedFile& picture : assets::kGamePictures) IncbinAdd(picture.name, picture.data, picture.size);

  gegnerlist = New<TList>();
  extralist = New<TList>();
  spielerlist = New<TList>();
  spielerfxlist = New<TList>();
  boomlist = New<TList>();
  typolist = New<TList>();
  pfeillist = New<TList>();

  SeedRnd(MilliSecs());
  Graphics(1024, 768, 0, 60, 0);
  HideMouse();
  AutoMidHandle(1);
  SetBlend(3);
  const Image glow = LoadImage("incbin::bilder/schein.png", -1);
  const Ref<tanzeige> display = New<tanzeige>();
  const Ref<tspieler> player = New<tspieler>();
  ListAddLast(spielerlist, player);
  int ticks = 0;

  TitleScreen();

  for (;;) {
    if (KeyHit(kKeySpace)) pause = pause * -1;

    if (pause > 0) {
      // Over whatever the last frame left, with its alpha and rotation.
      SetColor(255, 255, 255);
      SetScale(3, 3);
      DrawText("PAUSE", 450, 300);
      Flip(-1);
      SetScale(1, 1);
    }
    if (pause < 0) {
      RunningFrame(ticks, *display, glow);
      Flip(-1);
    }

    GCCollect();
    if (KeyDown(kKeyEscape)) break;
  }

  ExitScreen();
}

}  // namespace game

void platform::ProgramMain() { game::main(); }
