/*
 * Picks an enemy's entry on a field edge and moves it one step per call, removing it from
 * gegnerlist once it is outside.
 */
#include "variants/common/field.h"

#include "variants/common/gegner.h"
#include "variants/common/lists.h"

namespace variants {

using namespace platform;

Entry EdgeEntry(int side, const Field& field) {
  switch (side) {
    case 1:
      return {field.left, Rand(field.top, field.bottom), 1, 0};
    case 2:
      return {Rand(field.left, field.right), field.top, 0, 1};
    case 3:
      return {field.right, Rand(field.top, field.bottom), -1, 0};
    // Any side other than 1 to 3 enters from the bottom, heading up.
    default:
      return {Rand(field.left, field.right), field.bottom, 0, -1};
  }
}

void Advance(tgegner& enemy, const Field& field) {
  enemy.x = Single(D(enemy.x) + enemy.spx);
  enemy.y = Single(D(enemy.y) + enemy.spy);
  if (field.Outside(enemy.x, enemy.y)) ListRemove(gegnerlist, &enemy);
}

}  // namespace variants
