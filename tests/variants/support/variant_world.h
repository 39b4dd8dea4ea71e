// A small world for driving a variant program's objects one update at a time:
// the headless platform with a 1024 by 768 display and centred handles,
// working in the folder that holds the picture files, the program's globals
// at their load-time values, fresh list, gegnerlist and extralist, the
// generator seeded with 1 and the draw log on: testing_support::Drawn reads
// what the objects drew since the log was last cleared.
#pragma once

#include <gtest/gtest.h>

#include "tests/support/drawn.h"

namespace variants_testing {

class VariantWorld : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;  // globals back to their load-time values
};

}  // namespace variants_testing
