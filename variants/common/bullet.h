// tbullet: a bullet of the shooters. It flies from its spawn point, drawn 30
// px out in its first update and 10 px further in each one after, and leaves
// bulletlist once it is drawn outside x 150..900 or y 0..768.
#pragma once

#include "common/gameobject.h"

namespace variants {

extern platform::Ref<platform::TList> bulletlist;

class tbullet : public tgameobject {
 public:
  tbullet();
  void update() override;
  static platform::Ref<tbullet> create(int x, int y, int angle);

  float startx = 0;  // spawn point
  float starty = 0;
  float x = 0;  // where it was last drawn
  float y = 0;
  float angle = 0;  // direction of flight, degrees: 0 right, 90 down
  float dist = 30;  // distance from the spawn point at the next update
  platform::Image image;
};

}  // namespace variants
