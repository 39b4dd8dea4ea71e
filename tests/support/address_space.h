// Keeping a test process's address space near its present size, so that
// code which allocates for a forged size fails instead of passing.
#pragma once

#include <sys/resource.h>

namespace testing_support {

// From here on the address space may grow by `headroom` at most. Sanitizers
// reserve vast shadow memory up front, so there it is left unlimited.
void LimitAddressSpace(rlim_t headroom);

}  // namespace testing_support
