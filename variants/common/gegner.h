// tgegner: the enemy of a variant program. Each program writes its own
// update (in its folder); construction and the two creates are shared. Which
// fields matter depends on the program's enemy field set (forms.h).
#pragma once

#include "common/gameobject.h"

namespace variants {

class tgegner : public tgameobject {
 public:
  tgegner();
  void update() override;  // the program's own

  // Float create: every field from the arguments; dist stays 0.
  static platform::Ref<tgegner> create(float x, float y, float spx, float spy, float force);
  // Int create: the arguments as floats; force keeps its start value.
  static platform::Ref<tgegner> create(int x, int y, int spx, int spy);

  float x = 0;
  float y = 0;
  float spx = 0;  // step per update
  float spy = 0;
  float dist = 0;  // distance to the player, written by update
  float force;     // strength of the pull on the player
  int charge;      // charged enemies: 0 white, 1 black
  platform::Image image;
};

}  // namespace variants
