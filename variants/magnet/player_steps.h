// Steps of the player's update that the magnet programs and the bomb shooter share.
#pragma once

#include "variants/common/field.h"
#include "variants/common/spieler.h"

namespace variants {

// Moves the player by its velocity, copies the position into the player's x
// and y, damps the velocity by `damping`, and reverses each component whose
// new position lies outside `field`. The tests are strict and the position
// is never clamped: outside an edge the velocity turns in every update.
void Drift(tspieler& player, float damping, const Field& field);

// Contacts under the drawing state in force (rotation, scale 1): every enemy
// the player touches leaves gegnerlist and nothing else happens; every ball it
// touches leaves extralist and counts one in bomb.
void TouchEnemies(const tspieler& player);
void CollectBalls(const tspieler& player);

}  // namespace variants
