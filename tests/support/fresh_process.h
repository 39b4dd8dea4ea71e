// Runs a test body in a child process, for whole-program runs: a program's
// module-level state starts fresh in each child and never leaks between tests.
#pragma once

#include <functional>

namespace testing_support {

// Exit statuses of a child whose body did not end by itself: an assertion
// failed in it, or it threw. Chosen apart from the statuses programs use.
inline constexpr int kChildFailed = 101;
inline constexpr int kChildThrew = 102;

// Forks, runs `body` in the child with the headless platform installed, and
// reports whether the child's assertions all passed (the child's failures are
// printed as usual). A platform::headless::ProgramEnded thrown by the body is
// the program's normal end. A child that cannot be started or waited for, or
// that dies of a signal, is reported as a test failure saying so.
bool InFreshProcess(const std::function<void()>& body);

// Forks and runs `body` in the child with the headless platform installed;
// the child exits with the status the body returns, or kChildFailed when one
// of its assertions failed, or kChildThrew. Gives the raw wait status, or -1
// when the child cannot be started or waited for (a test failure says why).
int WaitStatusOfFreshProcess(const std::function<int()>& body);

}  // namespace testing_support
