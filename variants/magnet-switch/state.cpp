// The magnet switch's game state and the values it starts from.
#include "state.h"

#include "load_time_values.h"

namespace variants {

int bomb = 0;
float hard = 0.5f;
int aktiv = -1;
int pol = 1;
float spielerx = 512;
float spielery = 384;
float spielerspx = 0;
float spielerspy = 0;

namespace {
const common::LoadTimeValues kLoadTime(bomb, hard, aktiv, pol, spielerx, spielery, spielerspx, spielerspy);
}  // namespace

}  // namespace variants
