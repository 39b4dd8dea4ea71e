// The free shooter's enemy: it only crosses the band, and neither pulls nor
// touches the ship.
#include "variants/common/gegner.h"

#include "variants/shooter/crossing.h"

namespace variants {

void tgegner::update() { CrossAndMeetBullets(*this); }

}  // namespace variants
