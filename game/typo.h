// ttypo: a floating message ("LEVEL 3", "WATCH OUT!") that fades in, holds,
// then swells and drifts up and left while it fades out.
#pragma once

#include <string>

#include "common/gameobject.h"

namespace game {

class ttypo : public tgameobject {
 public:
  ttypo() = default;
  void update() override;
  static platform::Ref<ttypo> create(float x, float y, int red, int green, int blue, std::string text);

  float x = 0;
  float y = 0;
  float scale = 3.0f;
  float alpha = 0.1f;
  int age = 0;
  int red = 0;
  int green = 0;
  int blue = 0;
  std::string text;
};

}  // namespace game
