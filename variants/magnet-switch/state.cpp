// The magnet switch's own state beside the shared magnet state: magnetism,
// off at the start.
#include "variants/magnet-switch/state.h"

#include "common/load_time_values.h"

namespace variants {

int aktiv = -1;

namespace {
const common::LoadTimeValues kLoadTime(aktiv);
}  // namespace

}  // namespace variants
