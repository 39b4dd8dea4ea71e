// The fields the variant programs play on, and an enemy's course across one:
// it enters on an edge and steps straight on until it leaves.
#pragma once

namespace variants {

class tgegner;

// The rectangle from (left, top) to (right, bottom), edges included: a
// position lies outside only when it is strictly beyond an edge.
struct Field {
  int left, top, right, bottom;

  bool OutsideAcross(float x) const { return x < left || x > right; }
  bool OutsideDown(float y) const { return y < top || y > bottom; }
  bool Outside(float x, float y) const { return OutsideAcross(x) || OutsideDown(y); }
};

inline constexpr Field kScreen{0, 0, 1024, 768};  // the whole screen
inline constexpr Field kBand{150, 0, 900, 768};   // the shooters' band, over the full height

// Where an enemy of a spawn wave enters `field`, and its step per update: on
// the edge `side` (1 left, 2 top, 3 right, 4 bottom) at a place along it drawn
// with one Rand, heading straight across one pixel per update.
struct Entry {
  int x, y, spx, spy;
};
Entry EdgeEntry(int side, const Field& field);

// One step along the enemy's course; once it stands outside `field` it
// leaves gegnerlist (the update that called goes on).
void Advance(tgegner& enemy, const Field& field);

}  // namespace variants
