// The gravity shooter's gun in whole runs: its volleys every fourth update,
// Left and Right, and the balls it takes, which set its spin.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless.h"
#include "tests/support/drawn.h"
#include "tests/support/list_contents.h"
#include "tests/support/program_run.h"
#include "tests/variants/support/shooter_run.h"
#include "variants/common/bullet.h"
#include "variants/common/extra.h"

namespace {

using namespace variants_testing;
using platform::DrawCall;
using platform::kKeyLeft;
using platform::kKeyRight;
using testing_support::Arrivals;
using testing_support::DrawLogging;
using testing_support::Drawn;
using testing_support::TextsDrawn;
using variants::tbullet;
using variants::textra;
namespace headless = platform::headless;

// A ball put down between frames, where the test wants it.
void PutBall(int x, int y) {
  const platform::Ref<textra> ball = textra::create();
  ball->x = x;
  ball->y = y;
}

// Bullets made in each frame, by frame; the first bullet's first drawing.
TEST(Gun, FiresOneBulletEveryFourthUpdateFromItsPositionUpwards) {
  std::vector<int> volley_frames;
  std::vector<DrawCall> first_bullet_drawn;
  Arrivals arrivals;
  testing_support::Run run(kShooter, 16);
  run.draw_log = DrawLogging::kEachFrame;
  run.each_frame = [&](int frame) {
    const auto fresh = arrivals.Take<tbullet>(variants::bulletlist);
    if (!fresh.empty()) {
      EXPECT_EQ(fresh.size(), 1u) << frame;
      volley_frames.push_back(frame);
      if (first_bullet_drawn.empty()) {
        first_bullet_drawn = Drawn(DrawCall::Kind::Image, "bilder/bullet.png");
        EXPECT_EQ(fresh[0]->startx, 512.0f);
        EXPECT_EQ(fresh[0]->starty, 384.0f);
        EXPECT_GE(fresh[0]->angle, -100.0f);
        EXPECT_LE(fresh[0]->angle, -81.0f);
      }
    }
  };
  run.after_end = [&] {
    EXPECT_EQ(volley_frames, (std::vector<int>{4, 8, 12, 16}));
    ASSERT_EQ(first_bullet_drawn.size(), 1u);
    // 30 px out along its flight, turned a quarter further.
    const DrawCall& b = first_bullet_drawn[0];
    const double angle = b.state.rotation - 90;
    EXPECT_NEAR(b.x, 512 + 30 * platform::Cos(angle), 1e-3);
    EXPECT_NEAR(b.y, 384 + 30 * platform::Sin(angle), 1e-3);
  };
  ASSERT_TRUE(run.Play());
}

// Left and Right turn the gun by 10 per frame held, after this update's
// volley; the text shows the angle after the turn.
TEST(Gun, LeftAndRightTurnItAfterTheVolley) {
  struct Frame {
    std::string angle;
    std::vector<float> volley;  // bullet angles made in the frame
  };
  std::vector<Frame> frames(13);
  Arrivals arrivals;
  testing_support::Run run(kShooter, 12);
  run.draw_log = DrawLogging::kEachFrame;
  run.script = [] {
    headless::HoldKey(3, kKeyLeft);  // frames 4 to 8
    headless::At(8, {headless::EventType::KeyUp, kKeyLeft});
    headless::HoldKey(9, kKeyRight);  // frames 10 and 11
    headless::HoldKey(10, kKeyLeft);  // frame 11 with Right
    headless::At(11, {headless::EventType::KeyUp, kKeyLeft});
    headless::At(11, {headless::EventType::KeyUp, kKeyRight});
  };
  run.each_frame = [&](int frame) {
    frames[frame].angle = TextsDrawn().at(0);
    for (const auto& b : arrivals.Take<tbullet>(variants::bulletlist)) frames[frame].volley.push_back(b->angle);
  };
  run.after_end = [&] {
    const char* angles[] = {"",
                            "-90.0000000",
                            "-90.0000000",
                            "-90.0000000",
                            "-100.000000",
                            "-110.000000",
                            "-120.000000",
                            "-130.000000",
                            "-140.000000",
                            "-140.000000",
                            "-130.000000",
                            "-130.000000",
                            "-130.000000"};
    for (int f = 1; f <= 12; ++f) EXPECT_EQ(frames[f].angle, angles[f]) << "frame " << f;
    // Each volley is spread from 10 below to 9 above the angle before the turn.
    for (const auto& [frame, before] : {std::pair{4, -90.0f}, std::pair{8, -130.0f}, std::pair{12, -130.0f}}) {
      ASSERT_EQ(frames[frame].volley.size(), 1u) << frame;
      EXPECT_GE(frames[frame].volley[0], before - 10) << frame;
      EXPECT_LE(frames[frame].volley[0], before + 9) << frame;
    }
  };
  ASSERT_TRUE(run.Play());
}

// A ball under the gun sets its spin to boost: the next update turns it by
// boost, the next volley has ten bullets, and the spin stays at 1 or more for
// 229 updates.
TEST(Gun, ABallTakenSetsTheSpin) {
  std::vector<std::string> angle(260);
  std::vector<int> volley_size(260, 0);
  std::vector<float> spin(260, 0);
  Arrivals arrivals;
  testing_support::Run run(kShooter, 250);
  run.draw_log = DrawLogging::kEachFrame;
  run.each_frame = [&](int frame) {
    if (frame == 10) {
      PutBall(512, 384);
      PutBall(520, 390);  // both touch: both are taken
    }
    angle[frame] = TextsDrawn().at(0);
    volley_size[frame] = static_cast<int>(arrivals.Take<tbullet>(variants::bulletlist).size());
    spin[frame] = Player().spin;
    if (frame == 11) {
      EXPECT_EQ(variants::extralist->Count(), 0u);
    }
  };
  run.after_end = [&] {
    EXPECT_EQ(angle[11], "-90.0000000");
    EXPECT_EQ(angle[12], "-80.1975937");
    EXPECT_EQ(volley_size[12], 10);
    EXPECT_EQ(spin[11], 9.802403f);
    EXPECT_GE(spin[11 + 229], 1.0f);
    EXPECT_LT(spin[11 + 230], 1.0f);
    EXPECT_EQ(volley_size[244], 1);
  };
  ASSERT_TRUE(run.Play());
}

}  // namespace
