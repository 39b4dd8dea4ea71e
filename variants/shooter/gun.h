// The gun of the shooters (the gravity shooter's gun, the free shooter's
// ship, the bomb shooter's gun): its spin, its volleys, the balls it takes and
// its angle on screen. Each program's tspieler::update calls these in its own
// order.
#pragma once

#include "variants/common/spieler.h"

namespace variants {

// Spin, then every fourth update a Volley.
void SpinAndFire(tspieler& gun);

// Turns the gun by its spin, lets the spin run down and counts the update in
// firecount.
void Spin(tspieler& gun);

// A volley from the gun's (x, y): one bullet, and one more for each whole
// degree of spin, each within 10 degrees of the gun's angle. Two draws per
// bullet.
void Volley(const tspieler& gun);

// Draws the gun at (x, y) under the rotation in force, takes every ball its
// picture touches there (each sets the spin to boost), and shows the angle
// at (300, 100).
void ShowAndTakeBalls(tspieler& gun);

}  // namespace variants
