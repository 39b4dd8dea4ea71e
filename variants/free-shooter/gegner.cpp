// The free shooter's enemy: it only crosses the band, and neither pulls nor
// touches the ship.
#include "gegner.h"

#include "crossing.h"

namespace variants {

void tgegner::update() { CrossAndMeetBullets(*this); }

}  // namespace variants
