/*
 * Plays a program's main routine in a forked child under the headless platform and checks how it
 * ended. In the child, Play first sets an alarm, then redirects stderr, enters the program's
 * folder and restores load-time values. Next it applies the draw settings, holds Escape at the
 * last present and runs the script. Last, a present hook enforces the present limit by throwing.
 * The program's status from ProgramEnded becomes the child's exit status, and EndedWith checks it
 * in the parent against exit_status.
 */
#include "tests/support/program_run.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

#include "common/load_time_values.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "tests/support/fresh_process.h"

namespace testing_support {
namespace {

// A run that makes no progress at all (a wait for a key nobody presses) is
// stopped by the clock instead of the frame limit.
constexpr unsigned kSecondsLimit = 300;

// Thrown from the present hook to unwind out of the program's main routine.
struct FrameLimitReached {};

std::string ReadAll(std::FILE* file) {
  std::string text;
  // The child's writes moved the offset this FILE shares with it, so it is rewound to read from
  // the start.
  std::rewind(file);
  char chunk[4096];
  for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, file)) > 0;) text.append(chunk, got);
  return text;
}

// Whether the child ended with `exit_status`; reports why not.
bool EndedWith(int wait_status, int exit_status) {
  if (wait_status < 0) {
    ADD_FAILURE() << "cannot start the program's process";
    return false;
  }
  if (WIFSIGNALED(wait_status)) {
    const int signal = WTERMSIG(wait_status);
    ADD_FAILURE() << "the program's process was killed by signal " << signal
                  << (signal == SIGALRM ? " (it ran out of time)" : "");
    return false;
  }
  const int status = WEXITSTATUS(wait_status);
  // The child's own failures were already printed, so no second report is added.
  if (status == kChildFailed) return false;  // the child has reported its failures
  if (status != exit_status) {
    ADD_FAILURE() << "the program ended with status " << status << ", expected " << exit_status;
    return false;
  }
  return true;
}

}  // namespace

// For example, Run(p, n) asks for Escape at p.Iteration(n) and allows p.closing_presents more
// presents before the limit stops the run.
Run::Run(const Program& program, int frames)
    : Run(program, program.Iteration(frames), program.Iteration(frames) + program.closing_presents) {}

Run::Run(const Program& program, int last_present, int present_limit)
    : program_(&program), last_present_(last_present), present_limit_(present_limit) {}

// A last present of 0 means no Escape is held and leave_start_up is not called, so the script must
// end the program.
Run Run::EndedByScript(const Program& program, int present_limit) { return Run(program, 0, present_limit); }

bool Run::Play() const {
  namespace headless = platform::headless;
  const Program& program = *program_;
  const int last = last_present_;
  // The temporary file is made before the fork so that parent and child share it.
  std::FILE* errors = error_output ? std::tmpfile() : nullptr;
  if (error_output && !errors) {
    ADD_FAILURE() << "cannot make a file for the program's error output";
    return false;
  }
  const int wait_status = WaitStatusOfFreshProcess([&] {
    // SIGALRM's default action kills the child, and EndedWith reports that as running out of time.
    alarm(kSecondsLimit);
    if (errors) dup2(fileno(errors), STDERR_FILENO);
    if (chdir(program.folder.c_str()) != 0) {
      ADD_FAILURE() << "cannot enter " << program.folder;
      // Returning 0 with a failure recorded makes the child's exit status kChildFailed.
      return 0;
    }
    // The child starts as a copy of this process: back to the program as loaded.
    common::LoadTimeValues::RestoreAll();
    headless::DrawPixels(draw_pixels);
    headless::RecordDrawCalls(draw_log != DrawLogging::kOff);
    if (last > 0) {
      if (program.leave_start_up) program.leave_start_up();
      // The program is expected to end on Escape at present last; the check at its end requires
      // that it saw that many presents.
      headless::HoldKey(last, platform::kKeyEscape);
    }
    if (script) script();
    int seen = 0;
    headless::OnPresent([&](int present) {
      seen = present;
      if (each_frame) each_frame(present);
      if (draw_log == DrawLogging::kEachFrame) headless::ClearDrawCalls();
      // Once the present count passes the limit, the throw ends the run as stuck.
      if (present > present_limit_) throw FrameLimitReached{};
    });
    try {
      program.main();
      ADD_FAILURE() << "the main routine returned instead of ending the program";
    } catch (const headless::ProgramEnded& end) {
      if (last > 0) {
        EXPECT_GE(seen, last) << "the run ended before its last frame";
      }
      if (after_end) after_end();
      // The program's own end status becomes the child's exit status, unless a failure was
      // recorded.
      return end.status;
    } catch (const FrameLimitReached&) {
      ADD_FAILURE() << "the program was still running after " << present_limit_ << " presents";
    }
    return 0;
  });

  if (errors) {
    *error_output = ReadAll(errors);
    std::fputs(error_output->c_str(), stderr);
    std::fclose(errors);
  }
  return EndedWith(wait_status, exit_status);
}

}  // namespace testing_support
