/*
 * Runs test bodies in forked children and turns how they ended into a wait status or a pass. The
 * child installs the headless platform, maps an uncaught std::exception or a recorded test failure
 * to its own exit codes, and leaves with _exit. InFreshProcess builds on WaitStatusOfFreshProcess.
 */
#include "tests/support/fresh_process.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>

#include "platform/headless.h"

namespace testing_support {

int WaitStatusOfFreshProcess(const std::function<int()>& body) {
  // Flushing before the fork keeps buffered output from being written by both processes.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) {
    ADD_FAILURE() << "cannot start a fresh process: fork failed: " << std::strerror(errno);
    return -1;
  }
  if (child == 0) {
    int status = 0;
    try {
      platform::headless::Install();
      status = body();
    } catch (const std::exception& e) {
      std::fprintf(stderr, "child: uncaught exception: %s\n", e.what());
      status = kChildThrew;
    }
    // A recorded failure overrides whatever status the body returned.
    if (::testing::Test::HasFailure()) status = kChildFailed;
    std::fflush(nullptr);
    // _exit skips the exit handlers and static destructors inherited from the parent.
    _exit(status);
  }
  int status = 0;
  pid_t waited;
  do {
    waited = waitpid(child, &status, 0);
  } while (waited < 0 && errno == EINTR);
  if (waited != child) {
    ADD_FAILURE() << "cannot wait for the fresh process: " << std::strerror(errno);
    return -1;
  }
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
  if (status >= 0 && WIFSIGNALED(status))
    ADD_FAILURE() << "the fresh process died of signal " << WTERMSIG(status) << " (" << strsignal(WTERMSIG(status))
                  << ")";
  return status >= 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace testing_support
