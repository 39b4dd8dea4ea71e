// tspielerfx: one ghost ring of the player's trail, shrinking and fading
// where it was dropped. Harder games leave more opaque, longer trails.
#pragma once

#include "common/gameobject.h"

namespace game {

class tspielerfx : public tgameobject {
 public:
  tspielerfx();
  void update() override;
  static platform::Ref<tspielerfx> create(float x, float y, int grey);

  float x = 0;
  float y = 0;
  float scale = 1;
  float alpha;
  int grey = 0;
  platform::Image image;
};

}  // namespace game
