// The shooter family: the gun, the enemy's crossing of the band and the main
// routine that the gravity shooter and the free shooter share word for word.
// The bomb shooter, a drifting shooter of the magnet family, takes the gun's
// spin and volley and the bullets' hits from here.
//
// Names that mean one thing in one of these programs and another in the next:
// - `spielerx`, `spielery`: in the gravity shooter the position that every
//   enemy drags straight towards itself, where the gun stands (its state.h);
//   in the bomb shooter the centre of the drifting player (drift_state.h);
//   the free shooter has none.
// - the player's `x` and `y`: the gravity gun's copy of that position, made in
//   each update; the free shooter's ship's own position, which the arrows move.
// - `spin` and `boost`: a ball taken sets `spin` to `boost` in the gravity and
//   the free shooter; in the bomb shooter a bomb does.
// - `firecount`: the gravity and the free shooter fire by themselves once it
//   is above 3; the bomb shooter fires then only while A is held.
// - the enemy's `force`: 100 in the gravity shooter, how far an enemy drags
//   the position in each update; none in the free shooter; in the bomb shooter
//   `hard` at the enemy's wave, a pull on the player's velocity.
#pragma once

#include "variants/shooter/crossing.h"
#include "variants/shooter/gun.h"
#include "variants/shooter/shooter_main.h"
