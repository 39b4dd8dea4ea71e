// The magnet duo as a whole, headless: the magnet rule by colour and
// polarity, its first frame, its counters, and the rules it shares with the
// magnet solo.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/variants/magnet/magnet_rules.h"

namespace {

using namespace magnet_testing;
using platform::DrawCall;
namespace headless = platform::headless;

// An enemy of each colour at rest beside a player of each colour: the same
// colour pulls, the other pushes, by force / dist. A press of D flips the
// player's colour for the enemies of the very frame that reads it.
TEST(MagnetDuo, SameColourPullsTheOtherPushes) {
  struct Case {
    int charge, pol;
    bool press_d;
    int direction;  // +1 pull, -1 push
  };
  const Case cases[] = {
      {0, 1, false, 1}, {0, -1, false, -1}, {1, 1, false, -1}, {1, -1, false, 1}, {0, 1, true, -1}, {1, 1, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "charge " << c.charge << " pol " << c.pol << " D " << c.press_d);
    ExpectOnePull(c.charge, c.pol, c.press_d, c.direction);
  }
}

// D shows on the player from the frame after the one that reads it; a held D
// flips once.
TEST(MagnetDuo, DTurnsThePlayerBlackFromTheNextFrameOnce) {
  testing_support::Run run(kProgram, 14);
  run.draw_log = DrawLogging::kEachFrame;
  run.script = [] { headless::HoldKey(SeenIn(11), kKeyD); };
  run.each_frame = [&](int present) {
    const auto drawn = Drawn(DrawCall::Kind::Image, "bilder/spieler.png");
    ASSERT_EQ(drawn.size(), 1u);
    SCOPED_TRACE(present);
    const int grey = present <= 11 ? 255 : 0;
    ExpectTint(drawn[0], grey, grey, grey);
    EXPECT_EQ(variants::pol, present < 11 ? 1 : -1) << present;
  };
  ASSERT_TRUE(run.Play());
}

// The first frame: cleared teal, the two counters in white, then the
// background at 20 % over them, then the player, white, turned up.
TEST(MagnetDuo, FirstFrameDrawsTheCountersUnderTheBackground) {
  testing_support::Run run(kProgram, 1);
  run.draw_log = DrawLogging::kWhole;
  run.each_frame = [&](int) {
    const auto& calls = headless::DrawCalls();
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[0].kind, DrawCall::Kind::Cls);
    EXPECT_EQ(calls[0].clear_colour, 0xff007878u);
    struct Want {
      DrawCall::Kind kind;
      std::string what;
      float x, y, alpha, rotation;
    };
    const Want want[] = {
        {DrawCall::Kind::Text, "SCORE: 0", 300, 700, 1, 0},
        {DrawCall::Kind::Text, "LEVEL: 0", 300, 720, 1, 0},
        {DrawCall::Kind::Image, "bilder/bg.png", 512, 384, 0.2f, 0},
        {DrawCall::Kind::Image, "bilder/spieler.png", 512, 384, 1, -90},
    };
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(want[i].what);
      const DrawCall& c = calls[i + 1];
      EXPECT_EQ(c.kind, want[i].kind);
      EXPECT_EQ(c.what, want[i].what);
      EXPECT_EQ(c.x, want[i].x);
      EXPECT_EQ(c.y, want[i].y);
      EXPECT_EQ(c.state.alpha, want[i].alpha);
      EXPECT_EQ(c.state.rotation, want[i].rotation);
      ExpectTint(c, 255, 255, 255);
      EXPECT_EQ(c.state.scale_x, 1.0f);
    }
  };
  ASSERT_TRUE(run.Play());
}

// Each enemy draws its line to the player first, then its picture over it,
// both in its own colour at full opacity.
TEST(MagnetDuo, EnemyDrawsItsLineThenItsPictureInItsColour) {
  for (int charge : {0, 1}) {
    SCOPED_TRACE(charge);
    ExpectEnemyDrawing(charge, [&](const std::vector<DrawCall>& drawn) {
      EXPECT_EQ(drawn[0].kind, DrawCall::Kind::Line);
      EXPECT_EQ(drawn[0].x2, 512.0f);
      EXPECT_EQ(drawn[0].y2, 384.0f);
      EXPECT_EQ(drawn[1].kind, DrawCall::Kind::Image);
      const int grey = charge == 0 ? 255 : 0;
      for (const DrawCall& c : drawn) {
        EXPECT_EQ(c.state.alpha, 1.0f);
        ExpectTint(c, grey, grey, grey);
      }
    });
  }
}

// The counters are drawn before anything moves: a wave or a ball taken in a
// frame shows from the next one.
TEST(MagnetDuo, CountersShowWavesAndBallsFromTheNextFrame) {
  ExpectCounterTexts(303, [](int present) {
    return std::vector<std::string>{present <= 21 ? "SCORE: 0" : "SCORE: 1", present <= 301 ? "LEVEL: 0" : "LEVEL: 1"};
  });
}

TEST(MagnetDuo, PlayerJittersOutsideAnEdge) { ExpectJitterOutsideTheLeftEdge(); }
TEST(MagnetDuo, EnemiesLeaveOnlyBeyondTheFarEdge) { ExpectEnemiesLeaveOnlyBeyondTheFarEdge(); }
TEST(MagnetDuo, TouchedEnemiesAndBallsGoBeforeTheyAct) { ExpectTouchedThingsGoBeforeTheyAct(); }
TEST(MagnetDuo, RandomDrawsComeInTheirOrder) { ExpectRandomDrawsInTheirOrder(true); }
TEST(MagnetDuo, ForceGrowsByWaveUpTo100) { ExpectForceByWave(100.0f, 3); }
TEST(MagnetDuo, ArrowsTurnTheCollisionShape) { ExpectArrowsTurnTheCollisionShape(); }
TEST(MagnetDuo, SameGameEveryRun) { ExpectTheSameGameEveryRun(); }

// The player's picture is read before the background: without the background
// file the program stops at that load, with one line and status 1.
TEST(MagnetDuo, MissingBackgroundStopsTheProgram) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::path(testing::TempDir()) / ("magnet-duo-no-bg-" + std::to_string(getpid()));
  fs::create_directories(folder / "bilder");
  for (const char* name : {"spieler.png", "gegner.png", "extra.png"})
    fs::copy_file(fs::path(KELVARION_BIN_DIR) / "bilder" / name, folder / "bilder" / name,
                  fs::copy_options::overwrite_existing);
  std::string errors;
  testing_support::Program program = kProgram;
  program.folder = folder.string();
  auto run = testing_support::Run::EndedByScript(program, 1);
  run.exit_status = 1;
  run.error_output = &errors;
  EXPECT_TRUE(run.Play());
  EXPECT_EQ(errors, "kelvarion: cannot load picture \"bilder/bg.png\": no such file\n");
  fs::remove_all(folder);
}

}  // namespace
