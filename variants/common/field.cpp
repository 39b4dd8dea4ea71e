#include "field.h"

#include "gegner.h"
#include "lists.h"

namespace variants {

using namespace platform;

void Advance(tgegner& enemy, const Field& field) {
  enemy.x = Single(D(enemy.x) + enemy.spx);
  enemy.y = Single(D(enemy.y) + enemy.spy);
  if (field.Outside(enemy.x, enemy.y)) ListRemove(gegnerlist, &enemy);
}

}  // namespace variants
