/*
 * Gives each switch test a fresh empty temporary folder to run the program in, checks afterwards
 * that it stayed empty, and makes charged enemies.
 */
#include "tests/variants/magnet-switch/support/switch_run.h"

#include <unistd.h>

#include "variants/common/program_main.h"
#include "variants/magnet-switch/state.h"

namespace switch_testing {

void SwitchTest::SetUp() {
  std::string name = ::testing::TempDir() + "magnet-switch-XXXXXX";
  // mkdtemp rewrites the XXXXXX in name's own buffer; a null result stops setup before program_ is
  // set.
  ASSERT_NE(mkdtemp(name.data()), nullptr);
  folder_ = name;
  program_ = {.main = variants::main, .folder = folder_};
}

void SwitchTest::TearDown() {
  if (!folder_.empty()) {
    // rmdir fails on a folder that holds anything, so a file the run left behind fails the test.
    EXPECT_EQ(rmdir(folder_.c_str()), 0) << folder_ << " is no longer empty";
  }
}

platform::Ref<variants::tgegner> MakeEnemy(float x, float y, float spx, float spy, float force, int charge) {
  platform::Ref<variants::tgegner> enemy = variants::tgegner::create(x, y, spx, spy, force);
  enemy->charge = charge;
  return enemy;
}

}  // namespace switch_testing
