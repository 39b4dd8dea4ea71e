// tgegner: the enemy, a spinning star in a pulsing halo that crosses the
// field in a straight line, pulls or pushes the player while inside the zone,
// and bursts when it touches the player.
#pragma once

#include "common/gameobject.h"

namespace game {

class tgegner : public tgameobject {
 public:
  tgegner();
  void update() override;
  static platform::Ref<tgegner> create(float x, float y, float spx, float spy, float force, int charge);

  float x = 0;
  float y = 0;
  float spx = 0;
  float spy = 0;
  float dist = 0;
  float force = 0;
  int charge = 0;
  float spin = 0;
  float rot = 0;
  int grey = 0;
  float warnalpha = 0.1f;
  float warnalphastep = 0.01f;
  int warncount = 0;
  float warnscalestep = 0.01f;
  platform::Image image;
  platform::Image warnimage;
  platform::Image boomimage;
  float warnscale = 1.0f;

 private:
  void DrawHalo();
  void ActOnPlayer();
  void Burst();
};

}  // namespace game
