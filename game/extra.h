// textra: the ball. It drifts towards a player of its own colour and away
// from one of the other, grows in, pulses, and is collected on contact.
#pragma once

#include "common/gameobject.h"

namespace game {

class textra : public tgameobject {
 public:
  textra();
  void update() override;
  static platform::Ref<textra> create(int charge, float force);

  float x;
  float y;
  platform::Image image;
  float alpha = 1.0f;
  float alphastep = 0.01f;
  float scale = 0.01f;
  int charge = 0;
  float dist = 0;
  float force = 0;
  float spx = 0;
  float spy = 0;
#ifdef KELVARION_CREDIT
  int grey = 0;  // the second build keeps the grey level of each update here
#endif
  platform::Image boomimage;

 private:
  void Collect(int grey);
};

}  // namespace game
