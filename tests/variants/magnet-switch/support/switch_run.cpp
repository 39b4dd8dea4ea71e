#include "support/switch_run.h"

#include <unistd.h>

#include <cstdlib>
#include <utility>

#include "headless.h"
#include "program_main.h"
#include "state.h"

namespace switch_testing {

using platform::DrawCall;
using platform::kKeyEscape;
namespace headless = platform::headless;

void SwitchRun::SetUp() {
  std::string name = ::testing::TempDir() + "magnet-switch-XXXXXX";
  ASSERT_NE(mkdtemp(name.data()), nullptr);
  folder_ = name;
}

void SwitchRun::TearDown() {
  if (!folder_.empty()) {
    EXPECT_EQ(rmdir(folder_.c_str()), 0) << folder_ << " is no longer empty";
  }
}

bool SwitchRun::Run(int iterations, testing_support::ProgramRun run) const {
  run.script = [script = std::move(run.script), iterations] {
    headless::RecordDrawCalls(true);
    if (script) script();
    headless::HoldKey(iterations, kKeyEscape);
  };
  run.each_frame = [each_frame = std::move(run.each_frame)](int present) {
    if (each_frame) each_frame(present);
    headless::ClearDrawCalls();
  };
  run.frame_limit = iterations + 1;
  return testing_support::RunProgram({.main = variants::main, .folder = folder_}, run);
}

std::vector<DrawCall> Calls(const platform::DrawLog& log, DrawCall::Kind kind, const std::string& what) {
  std::vector<DrawCall> out;
  for (const DrawCall& c : log)
    if (c.kind == kind && (what.empty() || c.what == what)) out.push_back(c);
  return out;
}

std::vector<DrawCall> Calls(DrawCall::Kind kind, const std::string& what) {
  return Calls(headless::DrawCalls(), kind, what);
}

void PinPlayer() {
  variants::spielerx = 512;
  variants::spielery = 384;
  variants::spielerspx = 0;
  variants::spielerspy = 0;
}

platform::Ref<variants::tgegner> MakeEnemy(float x, float y, float spx, float spy, float force, int charge) {
  platform::Ref<variants::tgegner> enemy = variants::tgegner::create(x, y, spx, spy, force);
  enemy->charge = charge;
  return enemy;
}

}  // namespace switch_testing
