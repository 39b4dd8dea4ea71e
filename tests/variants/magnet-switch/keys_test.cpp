// The two keys: Left flips the player's colour, Right switches magnetism,
// which starts off. The enemies, updated after the player, follow a key in
// its own frame; the player's look follows in the next.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/headless.h"
#include "tests/variants/magnet-switch/support/switch_run.h"
#include "variants/magnet-switch/state.h"

namespace {

using platform::DrawCall;
using platform::kKeyLeft;
using platform::kKeyRight;
using switch_testing::DrawLogging;
using switch_testing::Drawn;
using switch_testing::kPlayer;
using switch_testing::MakeEnemy;
using switch_testing::PinPlayer;
namespace headless = platform::headless;

using SwitchKeys = switch_testing::SwitchTest;

// What one frame showed of the player and the enemies.
struct Frame {
  float player_x = 0, player_y = 0;  // where the player was drawn
  int grey = -1;                     // its grey level
  float alpha = -1;                  // its opacity
  int lines = 0;                     // lines the enemies drew
  float spielerspx = 0;              // the player's velocity at the frame's end
};

Frame Look() {
  Frame f;
  const auto player = Drawn(DrawCall::Kind::Image, kPlayer);
  if (player.size() == 1) {
    f.player_x = player[0].x;
    f.player_y = player[0].y;
    f.grey = player[0].state.red;
    f.alpha = player[0].state.alpha;
  } else {
    ADD_FAILURE() << "the player was drawn " << player.size() << " times";
  }
  f.lines = static_cast<int>(Drawn(DrawCall::Kind::Line).size());
  f.spielerspx = variants::spielerspx;
  return f;
}

TEST_F(SwitchKeys, MagnetismIsOffAtStartAndThePlayerStillUntilRight) {
  constexpr int kRightPressed = 6;  // seen by frame 7
  std::map<int, Frame> frames;
  testing_support::Run run(program_, 8);
  run.draw_log = DrawLogging::kEachFrame;
  run.script = [] { headless::PressKey(kRightPressed, kKeyRight); };
  run.each_frame = [&](int present) {
    frames[present] = Look();
    // A white enemy, of the player's colour, 200 pixels to its right.
    if (present == 1) MakeEnemy(712, 384, 0, 0, 10, 0);
  };
  run.after_end = [&] {
    for (int frame = 1; frame <= kRightPressed; ++frame) {
      SCOPED_TRACE(frame);
      EXPECT_EQ(frames[frame].player_x, 512);
      EXPECT_EQ(frames[frame].player_y, 384);
      EXPECT_EQ(frames[frame].grey, 255);
      EXPECT_EQ(frames[frame].alpha, 0.5f);
      EXPECT_EQ(frames[frame].lines, 0);
      EXPECT_EQ(frames[frame].spielerspx, 0);
    }
    // Right: the enemy draws its line and pulls at once; the player, drawn
    // before the key was read, shows it one frame later and starts to move.
    EXPECT_EQ(frames[7].lines, 1);
    EXPECT_GT(frames[7].spielerspx, 0);
    EXPECT_EQ(frames[7].alpha, 0.5f);
    EXPECT_EQ(frames[7].player_x, 512);
    EXPECT_EQ(frames[8].alpha, 1);
    EXPECT_GT(frames[8].player_x, 512);
  };
  ASSERT_TRUE(run.Play());
}

TEST_F(SwitchKeys, AKeyActsOnTheEnemiesInItsFrameAndOnThePlayersLookInTheNext) {
  // A white enemy 100 pixels right of a player held in the middle: its pull
  // is 0.1 pixels per frame, towards it for a white player.
  struct Case {
    const char* name;
    int aktiv, pol;  // before the key
    int key;
    int lines;            // in the key's frame
    float pull;           // the velocity the enemy gives in the key's frame
    Frame before, after;  // the player's look in the key's frame and the next (grey, alpha)
  };
  const Case cases[] = {
      {"Right switches magnetism on",
       -1,
       1,
       kKeyRight,
       1,
       0.1f,
       {.grey = 255, .alpha = 0.5f},
       {.grey = 255, .alpha = 1}},
      {"Right switches magnetism off", 1, 1, kKeyRight, 0, 0, {.grey = 255, .alpha = 1}, {.grey = 255, .alpha = 0.5f}},
      {"Left turns a white player black", 1, 1, kKeyLeft, 1, -0.1f, {.grey = 255, .alpha = 1}, {.grey = 0, .alpha = 1}},
      {"Left turns a black player white", 1, -1, kKeyLeft, 1, 0.1f, {.grey = 0, .alpha = 1}, {.grey = 255, .alpha = 1}},
      {"Left while magnetism is off", -1, 1, kKeyLeft, 0, 0, {.grey = 255, .alpha = 0.5f}, {.grey = 0, .alpha = 0.5f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::map<int, Frame> frames;
    testing_support::Run run(program_, 4);
    run.draw_log = DrawLogging::kEachFrame;
    run.script = [&] { headless::PressKey(2, c.key); };
    run.each_frame = [&](int present) {
      frames[present] = Look();
      PinPlayer();
      if (present != 1) return;
      variants::aktiv = c.aktiv;
      variants::pol = c.pol;
      MakeEnemy(612, 384, 0, 0, 10, 0);
    };
    run.after_end = [&] {
      EXPECT_EQ(frames[2].lines, c.aktiv > 0 ? 1 : 0) << "before the key";
      EXPECT_EQ(frames[3].lines, c.lines);
      EXPECT_FLOAT_EQ(frames[3].spielerspx, c.pull);
      EXPECT_EQ(frames[3].grey, c.before.grey);
      EXPECT_EQ(frames[3].alpha, c.before.alpha);
      EXPECT_EQ(frames[4].grey, c.after.grey);
      EXPECT_EQ(frames[4].alpha, c.after.alpha);
    };
    ASSERT_TRUE(run.Play());
  }
}

TEST_F(SwitchKeys, AHeldKeyTogglesOnceAndTwoKeysInOneFrameToggleBoth) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> presses;  // (present, key), down and up
    std::vector<std::pair<int, int>> holds;    // (present, key), down only
    std::vector<int> pol, aktiv;               // after frames 1 to 6
  };
  const Case cases[] = {
      {"Right held from frame 3 on", {}, {{2, kKeyRight}}, {1, 1, 1, 1, 1, 1}, {-1, -1, 1, 1, 1, 1}},
      {"Left pressed twice in frame 3",
       {{2, kKeyLeft}, {2, kKeyLeft}},
       {},
       {1, 1, -1, -1, -1, -1},
       {-1, -1, -1, -1, -1, -1}},
      {"Left and Right in frame 3", {{2, kKeyLeft}, {2, kKeyRight}}, {}, {1, 1, -1, -1, -1, -1}, {-1, -1, 1, 1, 1, 1}},
      {"Left in frame 3 and again in frame 5",
       {{2, kKeyLeft}, {4, kKeyLeft}},
       {},
       {1, 1, -1, -1, 1, 1},
       {-1, -1, -1, -1, -1, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<int> pol, aktiv;
    testing_support::Run run(program_, 6);
    run.script = [&] {
      for (auto [present, key] : c.presses) headless::PressKey(present, key);
      for (auto [present, key] : c.holds) headless::HoldKey(present, key);
    };
    run.each_frame = [&](int) {
      pol.push_back(variants::pol);
      aktiv.push_back(variants::aktiv);
    };
    run.after_end = [&] {
      EXPECT_EQ(pol, c.pol);
      EXPECT_EQ(aktiv, c.aktiv);
    };
    ASSERT_TRUE(run.Play());
  }
}

}  // namespace
