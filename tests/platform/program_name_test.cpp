// The program's name, which titles its window: its executable's file name.
#include "platform/program_name.h"

#include <gtest/gtest.h>

namespace {

TEST(ProgramName, IsTheExecutablesFileName) { EXPECT_EQ(platform::ProgramName(), "platform_tests"); }

}  // namespace
