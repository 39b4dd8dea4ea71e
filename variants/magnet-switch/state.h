// The magnet switch's game state: the magnet programs' shared globals and the
// switch's own magnetism, with their start values. The object lists are the
// shared ones (lists.h).
#pragma once

#include "variants/common/drift_state.h"

namespace variants {

extern int aktiv;  // magnetism: -1 off, +1 on

}  // namespace variants
