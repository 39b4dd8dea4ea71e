#include "support/fresh_process.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <exception>

#include "headless.h"

namespace testing_support {

int WaitStatusOfFreshProcess(const std::function<int()>& body) {
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) return -1;
  if (child == 0) {
    int status = 0;
    try {
      platform::headless::Install();
      status = body();
    } catch (const std::exception& e) {
      std::fprintf(stderr, "child: uncaught exception: %s\n", e.what());
      status = kChildThrew;
    }
    if (::testing::Test::HasFailure()) status = kChildFailed;
    std::fflush(nullptr);
    _exit(status);
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child) return -1;
  return status;
}

bool InFreshProcess(const std::function<void()>& body) {
  const int status = WaitStatusOfFreshProcess([&] {
    try {
      body();
    } catch (const platform::headless::ProgramEnded&) {
    }
    return 0;
  });
  return status >= 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace testing_support
