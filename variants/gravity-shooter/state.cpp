/*
 * Defines the gravity shooter's player position, which starts at the screen centre, 512 by 384.
 */
#include "variants/gravity-shooter/state.h"

#include "common/load_time_values.h"

namespace variants {

float spielerx = 512.0f;
float spielery = 384.0f;

namespace {
const common::LoadTimeValues kLoadTime(spielerx, spielery);
}  // namespace

}  // namespace variants
