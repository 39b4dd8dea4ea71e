// The magnetic pull between an object and the player: per axis,
// (delta / dist) / (dist / force), formed in double. Its length is
// force / dist; it points along delta.
#pragma once

namespace common {

// A distance of 0 has no direction: the pull is then nothing, so every
// velocity it feeds stays finite.
inline double Pull(double delta, double dist, double force) {
  if (dist == 0) return 0;
  return (delta / dist) / (dist / force);
}

}  // namespace common
