// The magnet family: the steps of the programs whose player drifts under the
// enemies' pull and rebounds from the edges of its field. The magnet switch,
// the magnet duo and the magnet solo play on the screen; the bomb shooter, a
// drifting shooter, takes the drift, the contacts, the pull and the waves on
// its band (and its volley from the shooter family). Their game state is
// drift_state.h.
//
// Names that mean one thing in one of these programs and another in the next:
// - `bomb`: the balls collected, shown as the score ("ERFOLGE" in the switch,
//   "SCORE" in the duo and the solo); in the bomb shooter the balls collected
//   less the bombs spent, which Space needs above 0.
// - `hard`: the force of each new enemy. In the switch and the duo it grows
//   to 100 and is never shown: their level is the count of waves. In the solo
//   and the bomb shooter it grows to 7 and is shown as the level.
// - `pol`: in the switch and the duo the player's colour (+1 white, -1 black):
//   an enemy of the same colour pulls, one of the other pushes. In the solo
//   and the bomb shooter every enemy pulls (+1) or every enemy pushes (-1).
// - `rot`: the turn of the player's picture and collision shape (the switch
//   never turns it); in the bomb shooter also the direction the gun fires.
#pragma once

#include "variants/magnet/enemy_steps.h"
#include "variants/magnet/magnet_game.h"
#include "variants/magnet/player_steps.h"
#include "variants/magnet/spawn.h"
#include "variants/magnet/turning_player.h"
