// What the frame loop of a drifting program makes: a spawn wave of enemies
// entering from one random edge of its field every spawninterval + 1 frames,
// and the balls of the ball chance.
#pragma once

#include "variants/common/field.h"

namespace variants {

// Counts the frame in `ticks`; once it exceeds `spawninterval`, starts over
// and brings a wave: `hard` grows by 0.5 while below `top`, then SpawnWave.
// True in a frame with a wave.
bool SpawnStep(int& ticks, int spawninterval, int wavesize, float top, const Field& field);

// Draws the edge, then per enemy its place along it (an enemy with a charge
// draws it as it is made). Each enemy stands on an edge of `field`, moves one
// pixel per update across it and pulls with the force `hard`.
void SpawnWave(int wavesize, const Field& field);

// One draw of Rand(0, range) in every frame; 0 makes a ball.
void BallChance(int range);

}  // namespace variants
