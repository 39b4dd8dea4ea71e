// The walk of a frame loop: update() on every object of a list, in list
// order. The walk moves on before the body runs, so an object may remove
// itself, and objects appended meanwhile are reached later in the same walk.
#pragma once

#include "common/gameobject.h"
#include "platform/platform.h"

namespace common {

inline void UpdateAll(const platform::Ref<platform::TList>& list) {
  for (tgameobject* o : platform::Each<tgameobject>(list)) o->update();
}

}  // namespace common
