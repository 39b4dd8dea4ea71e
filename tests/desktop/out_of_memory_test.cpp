// Every real program under a limit on its address space: it runs, or it
// ends at once with one line on stderr and status 1. Never std::terminate's
// two lines and an abort, whether memory runs out opening the window,
// preparing a picture's first draw or loading one.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "tests/support/child_process.h"
#include "tests/support/xvfb.h"

namespace {

using namespace std::chrono_literals;
using testing_support::ChildProcess;
using testing_support::Xvfb;

constexpr const char* kPrograms[] = {
    "kelvarion",
    "kelvarion-credit",
    "kelvarion-bomb-shooter",
    "kelvarion-magnet-switch",
    "kelvarion-magnet-duo",
    "kelvarion-gravity-shooter",
    "kelvarion-free-shooter",
    "kelvarion-magnet-solo",
};
constexpr int kLimitsMiB[] = {32, 48};

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

int Lines(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

class LimitedMemory : public ::testing::TestWithParam<std::tuple<const char*, int>> {};

TEST_P(LimitedMemory, RunsOrEndsWithOneLineAndStatusOne) {
  if (kSanitized) GTEST_SKIP() << "the address sanitizer reserves far more address space than any limit here";
  const auto [name, mib] = GetParam();
  Xvfb screen(1920, 1080);  // the bomb shooter's full screen is the largest window
  ASSERT_TRUE(screen.ok()) << screen.error();
  testing_support::ChildOptions options;
  options.environment = {"DISPLAY=" + screen.display(), testing_support::WithoutLeakCheck()};
  // prlimit sets the limit on itself and then becomes the program.
  ChildProcess program({"prlimit", "--as=" + std::to_string(std::uint64_t{static_cast<unsigned>(mib)} << 20), "--",
                        std::string(KELVARION_BIN_DIR) + "/" + name},
                       options);
  ASSERT_TRUE(program.started()) << program.error();

  // Ended, or showing its window and still running a moment later.
  std::optional<int> status;
  bool shown = false;
  const auto deadline = std::chrono::steady_clock::now() + 20s;
  while (!status && !shown && std::chrono::steady_clock::now() < deadline) {
    status = program.Wait(0ms);
    if (!status) shown = screen.WaitForWindow(program.pid(), 300ms).has_value();
  }
  if (shown) status = program.Wait(500ms);
  const std::string err = program.Stderr();
  if (!status) {
    ASSERT_TRUE(shown) << "neither ended nor showed a window; stderr: " << err;
    program.Kill();  // it runs: the test ends it
    EXPECT_EQ(err, "");
    return;
  }
  EXPECT_EQ(*status, 1) << err;
  EXPECT_EQ(Lines(err), 1) << err;
  EXPECT_THAT(err, ::testing::StartsWith("kelvarion: "));
}

INSTANTIATE_TEST_SUITE_P(Programs, LimitedMemory,
                         ::testing::Combine(::testing::ValuesIn(kPrograms), ::testing::ValuesIn(kLimitsMiB)),
                         [](const auto& info) {
                           std::string name = std::get<0>(info.param);
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name + "_" + std::to_string(std::get<1>(info.param)) + "MiB";
                         });

}  // namespace
