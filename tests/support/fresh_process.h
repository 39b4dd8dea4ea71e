// Runs a test body in a child process, for whole-program runs: a program's
// module-level state starts fresh in each child and never leaks between tests.
#pragma once

#include <functional>

namespace testing_support {

// Forks, runs `body` in the child with the headless platform installed, and
// reports whether the child's assertions all passed (the child's failures are
// printed as usual). A platform::headless::ProgramEnded thrown by the body is
// the program's normal end. A child that cannot be started or waited for, or
// that dies of a signal, is reported as a test failure saying so.
bool InFreshProcess(const std::function<void()>& body);

}  // namespace testing_support
