// The magnet solo as a whole, headless: pull and push by polarity, its first
// frames, its counters, and the rules it shares with the magnet duo.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/variants/magnet/magnet_rules.h"

namespace {

using namespace magnet_testing;
using platform::DrawCall;
namespace headless = platform::headless;

// Every enemy pulls a positive player and pushes a negative one, by
// force / dist; a press of D counts for the enemies of the frame that reads it.
TEST(MagnetSolo, PolarityPullsOrPushes) {
  struct Case {
    int pol;
    bool press_d;
    int direction;  // +1 pull, -1 push
  };
  const Case cases[] = {{1, false, 1}, {-1, false, -1}, {1, true, -1}, {-1, true, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "pol " << c.pol << " D " << c.press_d);
    ExpectOnePull(0, c.pol, c.press_d, c.direction);
  }
}

// The clear colour is set after the first clearing: frame 1 is cleared black,
// every later frame (50, 100, 100). The player is green, turned up; the two
// counters are white, over everything.
TEST(MagnetSolo, FirstFrameIsBlackThenTheClearColour) {
  testing_support::Run run(kProgram, 3);
  run.draw_log = DrawLogging::kEachFrame;
  run.each_frame = [&](int present) {
    const auto& calls = headless::DrawCalls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].kind, DrawCall::Kind::Cls);
    EXPECT_EQ(calls[0].clear_colour, present == 1 ? 0xff000000u : 0xff326464u) << present;
    EXPECT_EQ(calls[1].what, "bilder/spieler.png");
    EXPECT_EQ(calls[1].x, 512.0f);
    EXPECT_EQ(calls[1].y, 384.0f);
    ExpectTint(calls[1], 0, 255, 0);
    EXPECT_EQ(calls[1].state.alpha, 1.0f);
    EXPECT_EQ(calls[1].state.rotation, -90.0f);
    struct Want {
      std::string text;
      float y;
    };
    const Want want[] = {{"SCORE: 0", 700}, {"LEVEL: 0.500000000", 720}};
    for (int i = 0; i < 2; ++i) {
      const DrawCall& c = calls[i + 2];
      EXPECT_EQ(c.kind, DrawCall::Kind::Text);
      EXPECT_EQ(c.what, want[i].text);
      EXPECT_EQ(c.x, 300.0f);
      EXPECT_EQ(c.y, want[i].y);
      EXPECT_EQ(c.state.alpha, 1.0f);
      EXPECT_EQ(c.state.rotation, 0.0f);
      ExpectTint(c, 255, 255, 255);
    }
  };
  ASSERT_TRUE(run.Play());
}

// A negative player is blue, from the frame after the one that reads D.
TEST(MagnetSolo, DTurnsThePlayerBlueFromTheNextFrame) {
  testing_support::Run run(kProgram, 13);
  run.draw_log = DrawLogging::kEachFrame;
  run.script = [] { headless::PressKey(SeenIn(11), kKeyD); };
  run.each_frame = [&](int present) {
    const auto drawn = Drawn(DrawCall::Kind::Image, "bilder/spieler.png");
    ASSERT_EQ(drawn.size(), 1u);
    SCOPED_TRACE(present);
    if (present <= 11) ExpectTint(drawn[0], 0, 255, 0);
    if (present > 11) ExpectTint(drawn[0], 0, 0, 255);
  };
  ASSERT_TRUE(run.Play());
}

// Each enemy is drawn white at full opacity, then its line to the player over
// it at 0.7.
TEST(MagnetSolo, EnemyDrawsItsPictureThenAFainterLine) {
  ExpectEnemyDrawing(0, [](const std::vector<DrawCall>& drawn) {
    EXPECT_EQ(drawn[0].kind, DrawCall::Kind::Image);
    EXPECT_EQ(drawn[0].state.alpha, 1.0f);
    EXPECT_EQ(drawn[1].kind, DrawCall::Kind::Line);
    EXPECT_EQ(drawn[1].x2, 512.0f);
    EXPECT_EQ(drawn[1].y2, 384.0f);
    EXPECT_EQ(drawn[1].state.alpha, 0.7f);
    for (const DrawCall& c : drawn) ExpectTint(c, 255, 255, 255);
  });
}

// The counters are drawn after everything has moved: a wave or a ball shows
// in the frame that brings it. The level is the difficulty, as a float.
TEST(MagnetSolo, CountersShowWavesAndBallsInTheSameFrame) {
  ExpectCounterTexts(603, [](int present) {
    const char* level = present < 301   ? "LEVEL: 0.500000000"
                        : present < 602 ? "LEVEL: 1.00000000"
                                        : "LEVEL: 1.50000000";
    return std::vector<std::string>{present <= 20 ? "SCORE: 0" : "SCORE: 1", level};
  });
}

TEST(MagnetSolo, PlayerJittersOutsideAnEdge) { ExpectJitterOutsideTheLeftEdge(); }
TEST(MagnetSolo, EnemiesLeaveOnlyBeyondTheFarEdge) { ExpectEnemiesLeaveOnlyBeyondTheFarEdge(); }
TEST(MagnetSolo, TouchedEnemiesAndBallsGoBeforeTheyAct) { ExpectTouchedThingsGoBeforeTheyAct(); }
TEST(MagnetSolo, RandomDrawsComeInTheirOrder) { ExpectRandomDrawsInTheirOrder(false); }
TEST(MagnetSolo, ForceGrowsByWaveUpTo7) { ExpectForceByWave(7.0f, 15); }
TEST(MagnetSolo, ArrowsTurnTheCollisionShape) { ExpectArrowsTurnTheCollisionShape(); }
TEST(MagnetSolo, SameGameEveryRun) { ExpectTheSameGameEveryRun(); }

}  // namespace
