// Whole-program runs on the headless backend, for any program's tests: the
// program's main routine runs in a fresh process, its globals at their
// load-time values, with input scripted by frame and a hook between frames.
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
  std::string folder = KELVARION_BIN_DIR;  // its working directory, where it finds its picture files

  // The present that ends the k-th iteration of the frame loop.
  constexpr int Iteration(int k) const { return start_up_presents + k; }
};

struct ProgramRun {
  std::function<void()> script = {};                 // scripted input, set up before main runs
  std::function<void(int present)> each_frame = {};  // after every present, between frames
  std::function<void()> after_end = {};              // once the program has ended through End()
  // A run still going after this many presents fails at once: a program that
  // never sees its Escape must not hang the suite.
  int frame_limit = 3000;
  int exit_status = 0;                  // the status the program must end with
  std::string* error_output = nullptr;  // if set, receives what the program wrote to stderr
  // Whether draws reach the frame buffer. Off unless a run looks at the
  // screen: the draw log is what whole-program runs read, and a frame of
  // pixels costs far more than its log (most under the sanitizers).
  bool draw_pixels = false;
};

// Runs the program to its end in a child process; true when it ended with
// `exit_status` and every assertion in the hooks passed. A program that stops
// by exiting (a picture that cannot be loaded) runs no after_end.
bool RunProgram(const Program& program, const ProgramRun& run);

}  // namespace testing_support
