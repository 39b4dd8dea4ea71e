// The magnet solo's player: green while its polarity is positive, blue while
// it is negative.
#include "variants/magnet/turning_player.h"

void variants::tspieler::update() { UpdateTurningPlayer(*this, {0, 255, 0}, {0, 0, 255}); }
