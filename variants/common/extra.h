// textra: the ball of a variant program. It lies where it was made, is drawn
// each frame, and leaves only when a program's contact rule removes it.
#pragma once

#include "common/gameobject.h"

namespace variants {

class textra : public tgameobject {
 public:
  textra();
  void update() override;
  static platform::Ref<textra> create();

  int x;  // drawn at random, x before y
  int y;
  platform::Image image;
};

}  // namespace variants
