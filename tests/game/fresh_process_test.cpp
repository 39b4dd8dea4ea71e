// The fresh process behind every whole-game run: a child's failures come
// back as false, and a child that cannot start says why.
#include "tests/support/fresh_process.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

namespace {

using testing_support::InFreshProcess;

TEST(FreshProcess, ReportsTheChildsVerdict) {
  EXPECT_TRUE(InFreshProcess([] { EXPECT_EQ(1 + 1, 2); }));
  EXPECT_FALSE(InFreshProcess([] { ADD_FAILURE() << "a failure planted in the child, expected here"; }));
}

TEST(FreshProcess, SaysWhyWhenItCannotFork) {
  // Run where fork must fail: a process limit of zero, under an unprivileged
  // user when started as root (root is not held to the limit).
  std::fflush(nullptr);
  const pid_t tester = fork();
  ASSERT_GE(tester, 0);
  if (tester == 0) {
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
    const rlimit none{0, 0};
    if (setrlimit(RLIMIT_NPROC, &none) != 0) _exit(3);
    bool started = true;
    EXPECT_NONFATAL_FAILURE(started = InFreshProcess([] {}), "cannot start a fresh process: fork failed: ");
    std::fflush(nullptr);
    _exit(!started && !::testing::Test::HasFailure() ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(tester, &status, 0), tester);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 3) GTEST_SKIP() << "cannot limit the processes here";
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
