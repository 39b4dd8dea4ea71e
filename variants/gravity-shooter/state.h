// The gravity shooter's shared player position: where the gun is drawn and
// fires from. The enemies drag it; nothing limits it.
#pragma once

namespace variants {

extern float spielerx;
extern float spielery;

}  // namespace variants
