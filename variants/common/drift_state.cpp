/*
 * Defines the drift programs' shared globals at their start values: score 0, force 0.5, pull, and
 * the player centred and still.
 */
#include "variants/common/drift_state.h"

#include "common/load_time_values.h"

namespace variants {

int bomb = 0;
float hard = 0.5f;
int pol = 1;
float spielerx = 512.0f;
float spielery = 384.0f;
float spielerspx = 0.0f;
float spielerspy = 0.0f;

namespace {
const common::LoadTimeValues kLoadTime(bomb, hard, pol, spielerx, spielery, spielerspx, spielerspy);
}  // namespace

}  // namespace variants
