// The real program where it cannot show itself: the X server killed under
// it, no display at all, and its error line going to a closed pipe. Each
// ends promptly with one line on stderr and status 1: no hang, no crash, no
// library noise, and no invisible game running on.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

#include "tests/support/case_names.h"
#include "tests/support/child_process.h"
#include "tests/support/xvfb.h"

namespace {

using namespace std::chrono_literals;
using testing_support::ChildOptions;
using testing_support::ChildProcess;
using testing_support::Xvfb;

const std::string kGame = std::string(KELVARION_BIN_DIR) + "/kelvarion";
constexpr auto kPrompt = 5s;  // "promptly", with room for a loaded machine

int Lines(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

struct LossCase {
  const char* name;
  bool playing;  // past the title screen when the server goes
  friend void PrintTo(const LossCase& c, std::ostream* os) { *os << c.name; }
};

class LostDisplay : public ::testing::TestWithParam<LossCase> {};

TEST_P(LostDisplay, EndsWithOneLineAndStatusOne) {
  for (int trial = 0; trial < 3; ++trial) {
    SCOPED_TRACE("trial " + std::to_string(trial));
    Xvfb screen;
    ASSERT_TRUE(screen.ok()) << screen.error();
    ChildProcess game = screen.Start(kGame);
    ASSERT_TRUE(game.started()) << game.error();
    const auto window = screen.WaitForWindow(game.pid(), 10s);
    ASSERT_TRUE(window) << game.Stderr();
    if (GetParam().playing) {
      ASSERT_TRUE(screen.Tap(*window, "a")) << screen.last_failure();
      std::this_thread::sleep_for(300ms);
    }
    screen.KillServer();
    EXPECT_EQ(game.Wait(kPrompt), 1) << "still running, or ended otherwise; stderr: " << game.Stderr();
    EXPECT_EQ(game.Stderr(), "kelvarion: lost the display\n");
  }
}

INSTANTIATE_TEST_SUITE_P(Kelvarion, LostDisplay,
                         ::testing::Values(LossCase{"OnTheTitle", false}, LossCase{"InPlay", true}),
                         testing_support::NamedByItsName());

// Without a usable display SDL would fall back to drawing offscreen, and the
// game would run where nobody sees it.
TEST(NoDisplay, EndsWithOneLineAndStatusOne) {
  struct Case {
    const char* name;
    std::vector<std::string> argv;
  };
  const Case cases[] = {
      {"DISPLAY unset", {"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER", kGame}},
      {"DISPLAY naming no server", {"env", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER", "DISPLAY=:8999", kGame}},
      {"only the offscreen driver", {"env", "SDL_VIDEODRIVER=offscreen", kGame}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChildOptions options;
    options.environment = {testing_support::WithoutLeakCheck()};
    ChildProcess game(c.argv, options);
    ASSERT_TRUE(game.started()) << game.error();
    EXPECT_EQ(game.Wait(kPrompt), 1) << game.Stderr();
    const std::string err = game.Stderr();
    EXPECT_THAT(err, ::testing::StartsWith("kelvarion: cannot open the display: "));
    EXPECT_EQ(Lines(err), 1) << err;
  }
}

// Whoever reads stderr has gone: writing the line must not turn status 1
// into death by SIGPIPE.
TEST(NoDisplay, ErrorLineToAClosedPipeStillEndsWithStatusOne) {
  ChildOptions options;
  options.environment = {testing_support::WithoutLeakCheck()};
  const testing_support::CommandResult r =
      testing_support::RunCommand({"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER", "bash",
                                   "-c", "\"$0\" 2>&1 >/dev/null | true; echo \"status ${PIPESTATUS[0]}\"", kGame},
                                  options, 10000ms);
  EXPECT_EQ(r.out, "status 1\n") << r.err;
}

}  // namespace
