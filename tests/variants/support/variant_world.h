// A small world for driving a variant program's objects one update at a time:
// the headless platform with a 1024 by 768 display and centred handles,
// working in the folder that holds the picture files, the program's globals
// at their load-time values, fresh list, gegnerlist and extralist, the
// generator seeded with 1 and the draw log on.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw_log.h"

namespace variants_testing {

class VariantWorld : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;  // globals back to their load-time values

  // Drawings of one kind since the log was last cleared: pictures (by
  // source, or all), texts, lines.
  static std::vector<platform::DrawCall> Pictures(const std::string& source = "");
  static std::vector<platform::DrawCall> Texts();
  static std::vector<platform::DrawCall> Lines();
};

}  // namespace variants_testing
