// Child processes for tests that run real programs and tools: started from an
// argument vector (never through a shell), stdout and stderr kept in
// unlinked temporary files that can be read at any time, waited for with a
// timeout, killed when the test lets go of them. Not thread-safe.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

struct ChildOptions {
  std::vector<std::string> environment;  // NAME=value, added to ours or replacing ours
  std::string input;                     // what the child reads on stdin (else /dev/null)
  int pass_fd = -1;                      // if set, the child gets this descriptor as its fd 3
};

class ChildProcess {
 public:
  // argv[0] is looked up on PATH unless it holds a slash. started() tells
  // whether the child could be started; error() says why not.
  explicit ChildProcess(const std::vector<std::string>& argv, const ChildOptions& options = {});
  ~ChildProcess();  // kills the child if it still runs
  ChildProcess(ChildProcess&& other) noexcept;
  ChildProcess& operator=(ChildProcess&& other) noexcept;
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool started() const { return pid_ > 0; }
  const std::string& error() const { return error_; }
  pid_t pid() const { return pid_; }

  // The exit status once the child has ended (128 + the signal number when a
  // signal ended it); nothing if it still runs after `timeout`.
  std::optional<int> Wait(std::chrono::milliseconds timeout);
  bool Running();
  void Kill();  // SIGKILL and reap; nothing if it has ended

  std::string Stdout() const;  // everything written so far
  std::string Stderr() const;
  // Whether stdout holds `text` within `timeout` (false at once if the child ends without it).
  bool WaitForOutput(std::string_view text, std::chrono::milliseconds timeout);

 private:
  void Release();

  pid_t pid_ = -1;
  std::optional<int> status_;
  int out_fd_ = -1;
  int err_fd_ = -1;
  std::string error_;
};

struct CommandResult {
  int status = -1;  // exit status as ChildProcess::Wait gives it; -1 if it did not start or timed out
  std::string out;
  std::string err;
};

// Runs a short command to its end; it is killed after `timeout`.
CommandResult RunCommand(const std::vector<std::string>& argv, const ChildOptions& options,
                         std::chrono::milliseconds timeout);

}  // namespace testing_support
