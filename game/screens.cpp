#include "game/screens.h"

#include "game/settings.h"
#include "platform/platform.h"

namespace game {

using namespace platform;

void TitleScreen() {
  SetClsColor(0, 170, 170);  // the teal of every later Cls too
  SetScale(3, 3);
  Cls();
  DrawText("KELVARION", 300, 200);
  SetScale(2, 2);
  SetColor(0, 0, 0);
  DrawText("hit any key", 300, 250);
  SetScale(1, 1);
  DrawText("Collect as many", 300, 310);
  DrawText("balls in a row", 300, 325);
  DrawText("as you can. Avoid", 300, 340);
  DrawText("spinning objects.", 300, 355);
  if (settings::kCreditLine) DrawText(settings::kCreditLine, 300, 740);
  SetColor(255, 255, 255);
  DrawText("Left klick to", 300, 400);
  DrawText("change polarity,", 300, 415);
  DrawText("hit space to pause,", 300, 430);
  DrawText("hit esc to quit.,", 300, 445);
  Flip(-1);
  WaitKey();
}

void ExitScreen() {
  Cls();
  // The frame loop may have left any state behind.
  SetScale(3, 3);
  SetAlpha(1);
  SetRotation(0);
  SetColor(255, 255, 255);
  DrawText("GOOD BYE", 200, 200);
  SetScale(2, 2);
  SetColor(0, 0, 0);
  DrawText("GOOD LUCK", 200, 240);
  Flip(-1);
  // On the wrapping counter: just over 1000 ms however long the program has run.
  const int endtime = MillisAfter(MilliSecs(), 1000);
  while (!MillisPast(MilliSecs(), endtime)) {
  }
  End();
}

}  // namespace game
