// tpfeil: the warning marker on the edge where the next enemy will enter,
// in that enemy's colour, fading out while the enemy approaches.
#pragma once

#include "common/gameobject.h"

namespace game {

class tpfeil : public tgameobject {
 public:
  tpfeil();
  void update() override;
  static platform::Ref<tpfeil> create(float x, float y, int charge);

  float x = 0;
  float y = 0;
  float alpha = 1.0f;
  platform::Image image;
  int grey = 0;
  int charge = 0;
};

}  // namespace game
