// tboom: one particle of a burst, flying straight out from its centre while
// it spins, shrinks and fades. It draws the picture its maker hands over,
// shared by the whole burst.
#pragma once

#include "common/gameobject.h"

namespace game {

class tboom : public tgameobject {
 public:
  tboom();
  void update() override;
  static platform::Ref<tboom> create(float x, float y, int grey, platform::Image image);

  float x = 0;
  float y = 0;
  float drawx = 0;
  float drawy = 0;
  int angle;
  float dist;
  int speed;
  float scale = 1;
  float alpha = 1;
  int rot;
  float spin;
  int grey = 0;
  platform::Image image;
};

}  // namespace game
