// The SDL backend shows frames through X shared memory alone: no OpenGL
// context, so no GL driver and none of its threads in the process. Checked
// on the real game in play, after its first frames.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "tests/support/pictures.h"
#include "tests/support/xvfb.h"

namespace {

using namespace std::chrono_literals;
using testing_support::Xvfb;

// A field of /proc/PID/status ("Threads"), or -1.
int StatusField(pid_t pid, const std::string& name) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind(name + ":", 0) == 0) return std::stoi(line.substr(name.size() + 1));
  }
  return -1;
}

// The mapped files of a process whose names hold `part`.
std::string MappedFilesWith(pid_t pid, const std::string& part) {
  std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
  std::string found;
  for (std::string line; std::getline(maps, line);) {
    if (line.find(part) != std::string::npos && found.find(line.substr(line.rfind(' ') + 1)) == std::string::npos)
      found += line.substr(line.rfind(' ') + 1) + " ";
  }
  return found;
}

TEST(NoGpu, GameInPlayRunsOnAtMostTwoThreadsWithoutGl) {
  Xvfb screen;
  ASSERT_TRUE(screen.ok()) << screen.error();
  auto game = screen.Start(std::string(KELVARION_BIN_DIR) + "/kelvarion");
  ASSERT_TRUE(game.started()) << game.error();
  const auto window = screen.WaitForWindow(game.pid(), 10s);
  ASSERT_TRUE(window) << game.Stderr();
  platform::FrameBuffer shot;
  ASSERT_TRUE(screen.WaitForScreen(
      *window, [](const platform::FrameBuffer& s) { return testing_support::RgbOf(s.At(5, 5)).g > 100; }, 10s, shot))
      << "no title screen";
  ASSERT_TRUE(screen.Tap(*window, "Return")) << screen.last_failure();
  std::this_thread::sleep_for(500ms);  // a good many frames in play

  EXPECT_LE(StatusField(game.pid(), "Threads"), 2);
  for (const char* driver : {"libGL", "_dri.so", "libgallium", "libEGL"})
    EXPECT_EQ(MappedFilesWith(game.pid(), driver), "") << "a GL driver is loaded";
  ASSERT_TRUE(screen.KeyDown(*window, "Escape"));
}

}  // namespace
