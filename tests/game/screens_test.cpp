// The title screen and the exit screen, in whole runs of the game. The
// hooks and assertions run in the game's own process.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/settings.h"
#include "game/state.h"
#include "platform/headless.h"
#include "tests/game/support/game_run.h"
#include "tests/support/drawn.h"

namespace {

using game_testing::Game;
using platform::DrawCall;
using platform::kKeyA;
using platform::kKeyEscape;
using platform::kKeyReturn;
using platform::kKeySpace;
using testing_support::DrawLogging;
using testing_support::Drawn;
namespace headless = platform::headless;

struct Text {
  std::string text;
  float x, y, scale;
  int grey;
  friend bool operator==(const Text&, const Text&) = default;
};

void PrintTo(const Text& t, std::ostream* os) {
  *os << '"' << t.text << "\" at (" << t.x << ", " << t.y << ") scale " << t.scale << " grey " << t.grey;
}

std::vector<Text> TextsOf(const std::vector<DrawCall>& calls) {
  std::vector<Text> texts;
  for (const DrawCall& c : Drawn(calls, DrawCall::Kind::Text))
    texts.push_back({c.what, c.x, c.y, c.state.scale_x, c.state.red});
  return texts;
}

TEST(TitleScreen, ShowsTitleHintsAndControlsOnTeal) {
  std::vector<DrawCall> calls;
  testing_support::Run run(Game(), 1);
  run.draw_log = DrawLogging::kWhole;
  run.draw_pixels = true;
  run.each_frame = [&](int present) {
    if (present == 1) calls = headless::DrawCalls();
  };
  run.after_end = [&] {
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front().kind, DrawCall::Kind::Cls);
    for (const DrawCall& c : calls) {
      EXPECT_EQ(c.state.alpha, 1);
      EXPECT_EQ(c.state.rotation, 0);
      EXPECT_EQ(c.state.red, c.state.green);
      EXPECT_EQ(c.state.red, c.state.blue);
    }
    std::vector<Text> want = {
        {"KELVARION", 300, 200, 3, 255},       {"hit any key", 300, 250, 2, 0},
        {"Collect as many", 300, 310, 1, 0},   {"balls in a row", 300, 325, 1, 0},
        {"as you can. Avoid", 300, 340, 1, 0}, {"spinning objects.", 300, 355, 1, 0},
    };
    if (game::settings::kCreditLine) want.push_back({game::settings::kCreditLine, 300, 740, 1, 0});
    for (const Text& t : {Text{"Left klick to", 300, 400, 1, 255}, Text{"change polarity,", 300, 415, 1, 255},
                          Text{"hit space to pause,", 300, 430, 1, 255}, Text{"hit esc to quit.,", 300, 445, 1, 255}})
      want.push_back(t);
    EXPECT_EQ(TextsOf(calls), want);
    const platform::FrameBuffer& title = headless::LastPresented();
    EXPECT_EQ(title.At(5, 5), platform::PackArgb(255, 0, 170, 170));
  };
  ASSERT_TRUE(run.Play());
}

TEST(TitleScreen, CreditLineFitsTheWindowFromX300) {
  if (!game::settings::kCreditLine) GTEST_SKIP() << "the game has no credit line";
  EXPECT_LE(300 + 8 * static_cast<int>(std::string(game::settings::kCreditLine).size()), 1024);
}

TEST(TitleScreen, TheLeavingKeyAndEarlierPressesAreNotSeenByTheGame) {
  // Space pressed before the wait is discarded; Space leaving the title is
  // taken by the wait: neither pauses the game.
  std::vector<int> pause;
  auto run = testing_support::Run::EndedByScript(Game());
  run.script = [] {
    headless::PressKey(1, kKeySpace);
    headless::PressKey(1, kKeySpace, headless::kDuringWaitKey);
    headless::HoldKey(Game().Iteration(2), kKeyEscape);
  };
  run.each_frame = [&](int present) {
    if (present > 1) pause.push_back(game::pause);
  };
  run.after_end = [&] { EXPECT_EQ(pause, (std::vector<int>{-1, -1, -1})); };
  ASSERT_TRUE(run.Play());
}

TEST(TitleScreen, AClickDuringTheTitleDoesNotLeaveItAndFlipsThePolarityInTheFirstFrame) {
  std::vector<int> pol;
  auto run = testing_support::Run::EndedByScript(Game());
  run.script = [] {
    headless::ClickMouse(1, 1, headless::kDuringWaitKey);
    headless::PressKey(1, kKeyA, headless::kDuringWaitKey + 1);
    headless::HoldKey(Game().Iteration(2), kKeyEscape);
  };
  run.each_frame = [&](int) { pol.push_back(game::pol); };
  // Title, iteration 1 (flipped there), iteration 2, exit screen.
  run.after_end = [&] { EXPECT_EQ(pol, (std::vector<int>{1, -1, -1, -1})); };
  ASSERT_TRUE(run.Play());
}

TEST(TitleScreen, EscapeLeavingTheTitleAndStillHeldEndsAfterOneFrame) {
  int presents = 0;
  auto run = testing_support::Run::EndedByScript(Game());
  run.script = [] { headless::HoldKey(1, kKeyEscape, headless::kDuringWaitKey); };
  run.each_frame = [&](int present) { presents = present; };
  run.after_end = [&] { EXPECT_EQ(presents, 3); };  // title, one running frame, exit screen
  ASSERT_TRUE(run.Play());
}

TEST(TitleScreen, SpaceBeforeTheFirstFrameDrawsPauseAtFullOpacityOverTheTitle) {
  std::vector<DrawCall> first;
  auto run = testing_support::Run::EndedByScript(Game());
  run.draw_log = DrawLogging::kEachFrame;
  run.script = [] {
    // Return and Space in one go: the wait takes one press (the lower
    // code), Space stays pending for the first frame.
    headless::PressKey(1, kKeyReturn, headless::kDuringWaitKey);
    headless::PressKey(1, kKeySpace, headless::kDuringWaitKey);
    headless::HoldKey(Game().Iteration(1), kKeyEscape);
  };
  run.each_frame = [&](int present) {
    if (present == Game().Iteration(1)) first = headless::DrawCalls();
  };
  run.after_end = [&] {
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].what, "PAUSE");
    EXPECT_EQ(first[0].state.alpha, 1);
  };
  ASSERT_TRUE(run.Play());
}

TEST(ExitScreen, ShowsGoodByeAndGoodLuckFullyOpaqueOnTeal) {
  // The running frames end with the faint yellow glow; the exit screen's
  // texts must still come out in pure white and pure black.
  std::vector<DrawCall> calls;
  testing_support::Run run(Game(), 3);
  run.draw_log = DrawLogging::kEachFrame;
  run.draw_pixels = true;
  run.each_frame = [&](int) { calls = headless::DrawCalls(); };
  run.after_end = [&] {
    EXPECT_EQ(TextsOf(calls), (std::vector<Text>{{"GOOD BYE", 200, 200, 3, 255}, {"GOOD LUCK", 200, 240, 2, 0}}));
    for (const DrawCall& c : Drawn(calls, DrawCall::Kind::Text)) {
      EXPECT_EQ(c.state.alpha, 1) << c.what;
      EXPECT_EQ(c.state.rotation, 0) << c.what;
    }
    const std::uint32_t teal = platform::PackArgb(255, 0, 170, 170);
    const platform::FrameBuffer& shown = headless::LastPresented();
    EXPECT_EQ(shown.At(1000, 700), teal);
    // Every pixel of a text's cells is the teal or the text's own colour, exactly.
    struct Box {
      const char* text;
      int x0, y0, x1, y1;
      std::uint32_t ink;
    };
    const Box boxes[] = {{"GOOD BYE", 200, 200, 200 + 8 * 24, 240, platform::PackArgb(255, 255, 255, 255)},
                         {"GOOD LUCK", 200, 248, 200 + 9 * 16, 272, platform::PackArgb(255, 0, 0, 0)}};
    for (const Box& b : boxes) {
      int inked = 0, other = 0;
      for (int y = b.y0; y < b.y1; ++y) {
        for (int x = b.x0; x < b.x1; ++x) {
          const std::uint32_t p = shown.At(x, y);
          inked += p == b.ink;
          other += p != b.ink && p != teal;
        }
      }
      EXPECT_GT(inked, 400) << b.text;
      EXPECT_EQ(other, 0) << b.text;
    }
  };
  ASSERT_TRUE(run.Play());
}

// MilliSecs wraps round after 2^31 ms. Wherever the counter stands when
// the exit screen comes up, it is shown for just over 1000 ms and then the
// program ends: the counter's last value before the wrap as the end time, a
// wrap during the second, a negative counter.
TEST(ExitScreen, LastsJustOver1000MsWhereverTheCounterStands) {
  constexpr std::int64_t kWrap = std::int64_t{1} << 31;
  for (const std::int64_t shown_at : {kWrap - 1001, kWrap - 1000, kWrap - 500, 2 * kWrap - 500, kWrap + 5000}) {
    SCOPED_TRACE(shown_at);
    testing_support::Run run(Game(), 3);
    run.script = [] {
      alarm(20);  // a counter that never passes the end time must fail the test, not hang it
    };
    run.each_frame = [&](int present) {
      // The frame loop ends after this present; the exit screen comes next, at once.
      if (present == Game().Iteration(3)) headless::Spend(shown_at - headless::Now());
    };
    run.after_end = [&] {
      const std::int64_t exit_shown = headless::PresentTimes().back();
      const std::int64_t ended = headless::Now();
      EXPECT_EQ(exit_shown, shown_at);
      EXPECT_GT(ended - exit_shown, 1000);
      EXPECT_LE(ended - exit_shown, 1005);
    };
    EXPECT_TRUE(run.Play());
  }
}

}  // namespace
