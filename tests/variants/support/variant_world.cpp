/*
 * Builds a fresh world before each variant test and undoes it after. SetUp installs the headless
 * backend before opening the display, then resets globals, lists, generator and draw log. TearDown
 * restores the globals and collects leftovers.
 */
#include "tests/variants/support/variant_world.h"

#include <unistd.h>

#include "common/load_time_values.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "variants/common/lists.h"

namespace variants_testing {

void VariantWorld::SetUp() {
  ASSERT_EQ(chdir(KELVARION_BIN_DIR), 0);
  platform::headless::Install();
  platform::Graphics(1024, 768, 0, 60, 0);
  platform::AutoMidHandle(1);
  common::LoadTimeValues::RestoreAll();
  // New empty lists, so objects made by an earlier test are never found in this one.
  for (auto* list : {&variants::list, &variants::gegnerlist, &variants::extralist})
    *list = platform::New<platform::TList>();
  platform::SeedRnd(1);
  platform::headless::RecordDrawCalls(true);
}

void VariantWorld::TearDown() {
  common::LoadTimeValues::RestoreAll();
  platform::GCCollect();
}

}  // namespace variants_testing
