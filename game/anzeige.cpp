/*
 * Draws the status display each frame: white labels over black values at double scale. Then it
 * fades, anzeigealpha dropping 0.002 per frame while above 0.2, so from 1 that takes about 400
 * frames.
 */
#include "game/anzeige.h"

#include "game/settings.h"
#include "game/state.h"

namespace game {

using namespace platform;

void tanzeige::update() {
  SetScale(2, 2);
  SetAlpha(anzeigealpha);
  SetRotation(0);
  SetColor(255, 255, 255);
  if (settings::kShowBestScore) {
    DrawText("MAX SCORE", 20, 100);
    SetColor(0, 0, 0);
    DrawText(ToText(Trunc(maxscore)), 20, 120);
    SetColor(255, 255, 255);
  }
  DrawText("MAX LEVEL", 20, 160);
  SetColor(0, 0, 0);
  // maxcombo is a whole number shown as it is; the float score and chain are truncated.
  DrawText(ToText(maxcombo), 20, 180);
  SetColor(255, 255, 255);
  // The current chain stays brighter than the best values.
  SetAlpha(Single(D(anzeigealpha) * 2));
  DrawText("LEVEL", 20, 220);
  SetColor(0, 0, 0);
  DrawText(ToText(Trunc(combo)), 20, 240);
  SetScale(1, 1);
  if (anzeigealpha > 0.2f) anzeigealpha = Single(D(anzeigealpha) - 0.002f);
}

}  // namespace game
