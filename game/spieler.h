// tspieler: the player, a disc that drifts under the enemies' forces,
// rebounds from the borders, leaves a trail and flips colour on a click.
// Its position and velocities are the game-state globals; the object keeps
// what only the player needs and a copy of the position for overlap tests.
#pragma once

#include "common/gameobject.h"

namespace game {

class tspieler : public tgameobject {
 public:
  tspieler();
  void update() override;

  float x = 0;
  float y = 0;
  float boost = 9.802403450012207f;  // not used by the game
  float rot = -90;
  float spin = 0;
  int firecount = 0;  // not used by the game
  float alpha = 0;
  platform::Image image;
  int fxcount = 0;
  int spare = 0;  // not used by the game
  int grey = 0;
};

}  // namespace game
