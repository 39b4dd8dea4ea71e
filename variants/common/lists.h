// The object lists every variant program has. The bullets' list belongs to
// the bullet type (bullet.h), so a program without bullets has none.
#pragma once

#include "platform/platform.h"

namespace variants {

extern platform::Ref<platform::TList> list;  // the player only
extern platform::Ref<platform::TList> gegnerlist;
extern platform::Ref<platform::TList> extralist;

}  // namespace variants
