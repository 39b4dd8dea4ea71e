// The gun of the two shooters (the gravity shooter's gun, the free shooter's
// ship): its spin, its volleys, the balls it takes and its angle on screen.
// Each program's tspieler::update calls these in its own order.
#pragma once

#include "spieler.h"

namespace variants {

// Turns the gun by its spin and lets the spin run down; every fourth update
// a volley from the gun's (x, y): one bullet, and one more for each whole
// degree of spin left, each within 10 degrees of the gun's angle.
void SpinAndFire(tspieler& gun);

// Draws the gun at (x, y) under the rotation in force, takes every ball its
// picture touches there (each sets the spin to boost), and shows the angle
// at (300, 100).
void ShowAndTakeBalls(tspieler& gun);

}  // namespace variants
