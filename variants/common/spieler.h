// tspieler: the player of a variant program. Each program writes its own
// update (in its folder); the fields and their start values are shared.
#pragma once

#include "common/gameobject.h"

namespace variants {

class tspieler : public tgameobject {
 public:
  tspieler();
  void update() override;  // the program's own

  float x;
  float y;
  float boost = 9.802403f;  // what a trigger gives to spin
  float rot = -90;          // drawing rotation, degrees
  float spin = 0;           // degrees added to rot per update
  int firecount = 0;        // updates since the last volley
  platform::Image image;
};

}  // namespace variants
