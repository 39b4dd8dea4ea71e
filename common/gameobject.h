// tgameobject: the base of every game object, in the game and the variants.
// One step per frame in update: move, apply the object's rules, draw itself,
// possibly leave its list. A type's constructor is its New; its destructor,
// run at the collection step, is its Delete: the fields release their
// pictures and texts in reverse declaration order.
#pragma once

#include "platform/platform.h"

class tgameobject : public platform::Object {
 public:
  virtual void update() = 0;
};
