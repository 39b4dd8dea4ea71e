// The magnet duo's player: white while its polarity is positive, black while
// it is negative.
#include "variants/magnet/turning_player.h"

void variants::tspieler::update() { UpdateTurningPlayer(*this, {255, 255, 255}, {0, 0, 0}); }
