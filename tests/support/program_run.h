// Whole-program runs on the headless backend, for any program's tests: the
// program's main routine runs in a fresh process, its globals at their
// load-time values, with input scripted by frame and a hook between frames.
//
//   testing_support::Run run(kProgram, 20);  // Escape ends it after frame 20
//   run.draw_log = DrawLogging::kEachFrame;
//   run.script = [] { headless::PressKey(SeenIn(5), kKeyD); };
//   run.each_frame = [&](int present) { ... };
//   run.after_end = [&] { ... };
//   ASSERT_TRUE(run.Play());
//
// Frames are counted by presents. A program that presents `start_up_presents`
// times before its frame loop (a title screen) ends the loop's k-th iteration
// with present Iteration(k).
#pragma once

#include <functional>
#include <string>

namespace testing_support {

struct Program {
  void (*main)() = nullptr;                // the program's main routine; it ends through End()
  int start_up_presents = 0;               // presents made before the frame loop begins
  std::function<void()> leave_start_up{};  // the input that takes it from its start-up screens into the loop
  int closing_presents = 0;                // presents made after the loop's last iteration (a farewell screen)
  std::string folder = KELVARION_BIN_DIR;  // its working directory, where it finds its picture files

  // The present that ends the k-th iteration of the frame loop.
  constexpr int Iteration(int k) const { return start_up_presents + k; }
};

// What the draw log holds while a run plays.
enum class DrawLogging {
  kOff,        // nothing is recorded
  kWhole,      // every call from the start
  kEachFrame,  // each frame's calls only: the log is cleared after each_frame
};

// One whole run of a program. Set what the test needs, then Play() it.
struct Run {
  // A run of `frames` iterations of the frame loop: the program leaves its
  // start-up screens, Escape is held from the end of iteration `frames`, and
  // the run fails unless the hook saw that iteration end.
  Run(const Program& program, int frames);

  // A run whose script ends it, entering the frame loop only if the script
  // makes it; it fails if it is still going after `present_limit` presents.
  static Run EndedByScript(const Program& program, int present_limit = 3000);

  std::function<void()> script{};                 // scripted input, set up before main runs
  std::function<void(int present)> each_frame{};  // after every present, between frames
  std::function<void()> after_end{};              // once the program has ended through End()
  DrawLogging draw_log = DrawLogging::kOff;
  // Whether draws reach the frame buffer. Off unless a run looks at the
  // screen: the draw log is what whole-program runs read, and a frame of
  // pixels costs far more than its log (most under the sanitizers).
  bool draw_pixels = false;
  int exit_status = 0;                  // the status the program must end with
  std::string* error_output = nullptr;  // if set, receives what the program wrote to stderr

  // Runs the program to its end in a child process; true when it ended with
  // `exit_status` and every assertion in the hooks passed. A program that
  // stops by exiting (a picture that cannot be loaded) runs no after_end.
  bool Play() const;

 private:
  Run(const Program& program, int last_present, int present_limit);

  const Program* program_;
  int last_present_;  // Escape is held from its end; 0: the script ends the run
  int present_limit_;
};

}  // namespace testing_support
