// The free shooter in whole runs: the ship that the four arrows move inside
// the band, its volleys and pick-ups, and enemies that only cross the band.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "tests/support/drawn.h"
#include "tests/support/list_contents.h"
#include "tests/support/program_run.h"
#include "tests/variants/support/shooter_run.h"
#include "tests/variants/support/variant_world.h"
#include "variants/common/bullet.h"
#include "variants/common/extra.h"
#include "variants/common/gegner.h"

namespace {

using namespace variants_testing;
using platform::DrawCall;
using platform::kKeyDown;
using platform::kKeyLeft;
using platform::kKeyRight;
using platform::kKeyUp;
using platform::Ref;
using testing_support::DrawLogging;
using testing_support::Drawn;
using testing_support::ObjectsIn;
using testing_support::TextsDrawn;
using variants::tbullet;
using variants::textra;
using variants::tgegner;
namespace headless = platform::headless;

struct Point {
  float x, y;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Stop {
  std::string key_name;
  int key;
  int frames;  // frames of movement before it stops
  Point stop;
  friend void PrintTo(const Stop& s, std::ostream* os) { *os << s.key_name; }
};

class ShipStops : public ::testing::TestWithParam<Stop> {};

// Each step is tested on the position before it, so the ship stops one step
// beyond the band: x 142 or 902, y -6 or 774, from its start at (512, 684).
TEST_P(ShipStops, OneStepBeyondTheBand) {
  const Stop& c = GetParam();
  testing_support::Run run(kShooter, c.frames + 5);
  run.draw_log = DrawLogging::kEachFrame;
  run.script = [&] { headless::HoldKey(0, c.key); };
  run.each_frame = [&](int frame) {
    const Point p{Player().x, Player().y};
    const int moved = std::clamp(frame - 1, 0, c.frames);  // seen from frame 2 on
    const float dx = c.stop.x == 512 ? 0 : (c.stop.x - 512) / c.frames;
    const float dy = c.stop.y == 684 ? 0 : (c.stop.y - 684) / c.frames;
    EXPECT_EQ(p, (Point{512 + dx * moved, 684 + dy * moved})) << "frame " << frame;
    // Drawn where this frame's move took it.
    const auto ship = Drawn(DrawCall::Kind::Image, "bilder/spieler.png");
    ASSERT_EQ(ship.size(), 1u);
    EXPECT_EQ((Point{ship[0].x, ship[0].y}), p);
  };
  ASSERT_TRUE(run.Play());
}

INSTANTIATE_TEST_SUITE_P(Keys, ShipStops,
                         ::testing::Values(Stop{"Left", kKeyLeft, 37, {142, 684}},
                                           Stop{"Right", kKeyRight, 39, {902, 684}}, Stop{"Up", kKeyUp, 69, {512, -6}},
                                           Stop{"Down", kKeyDown, 9, {512, 774}}),
                         [](const auto& info) { return info.param.key_name; });

// Keys of both axes together move the ship diagonally; the volley leaves from
// where the ship stood before this update's move, straight up.
TEST(Ship, MovesDiagonallyAndFiresFromWhereItStoodBefore) {
  std::vector<Ref<tbullet>> volley;
  std::vector<DrawCall> frame_one;
  testing_support::Run run(kShooter, 4);
  run.draw_log = DrawLogging::kEachFrame;
  run.script = [] {
    headless::HoldKey(0, kKeyUp);
    headless::HoldKey(0, kKeyRight);
  };
  run.each_frame = [&](int frame) {
    if (frame == 1) frame_one = headless::DrawCalls();
    if (frame == 4) volley = ObjectsIn<tbullet>(variants::bulletlist);
  };
  run.after_end = [&] {
    EXPECT_EQ(Player().x, 542.0f);
    EXPECT_EQ(Player().y, 654.0f);
    ASSERT_EQ(volley.size(), 1u);
    EXPECT_EQ(volley[0]->startx, 532.0f);
    EXPECT_EQ(volley[0]->starty, 664.0f);
    EXPECT_GE(volley[0]->angle, -100.0f);
    EXPECT_LE(volley[0]->angle, -81.0f);
    // The first frame: the ship one step up and right, the angle and the interval.
    ASSERT_EQ(frame_one.size(), 5u);
    EXPECT_EQ(frame_one[2].what, "bilder/spieler.png");
    EXPECT_EQ(frame_one[2].x, 512.0f);
    EXPECT_EQ(frame_one[2].y, 684.0f);
    EXPECT_EQ(frame_one[2].state.rotation, -90.0f);
    EXPECT_EQ(frame_one[3].what, "-90.0000000");
    EXPECT_EQ(frame_one[4].what, "300");
  };
  ASSERT_TRUE(run.Play());
}

// A ball under the ship after its move is taken: the angle turns by boost in
// the next update, and the ship keeps firing from its own position.
TEST(Ship, TakesABallWhereItMovedTo) {
  std::vector<std::string> angle(8);
  testing_support::Run run(kShooter, 7);
  run.draw_log = DrawLogging::kEachFrame;
  run.script = [] {
    headless::HoldKey(4, kKeyLeft);
    headless::At(5, {headless::EventType::KeyUp, kKeyLeft});
  };
  run.each_frame = [&](int frame) {
    // Where the ship will be after its move in frame 5.
    if (frame == 4) {
      const Ref<textra> ball = textra::create();
      ball->x = 502;
      ball->y = 684;
    }
    angle[frame] = TextsDrawn().at(0);
    if (frame == 5) {
      EXPECT_EQ(variants::extralist->Count(), 0u);
    }
  };
  run.after_end = [&] {
    EXPECT_EQ(angle[5], "-90.0000000");
    EXPECT_EQ(angle[6], "-80.1975937");
  };
  ASSERT_TRUE(run.Play());
}

// The ship draws itself and takes balls under the angle from before this
// update's spin, and shows the angle after it: one ball touches only under
// the first, one only under the second, each taken in its own update (the
// first pick-up sets the spin back to boost).
class ShipUpdate : public VariantWorld {};

TEST_F(ShipUpdate, DrawnAndTakingBallsUnderTheAngleFromBeforeItsSpin) {
  const Ref<variants::tspieler> ship = platform::New<variants::tspieler>();
  ship->spin = ship->boost;  // as in the update after a pick-up
  const float before = -90, after = static_cast<float>(-90.0 + ship->boost);
  const auto BallAt = [](int x, int y) {
    const Ref<textra> ball = textra::create();
    ball->x = x;
    ball->y = y;
    return ball;
  };
  const Ref<textra> ahead = BallAt(502, 652), behind = BallAt(526, 653);
  const auto Touches = [&](const Ref<textra>& ball, float rotation) {
    platform::SetRotation(rotation);
    return platform::ImagesCollide(ship->image, 512, 684, 0, ball->image, ball->x, ball->y, 0);
  };
  ASSERT_TRUE(Touches(ahead, before) && !Touches(ahead, after));
  ASSERT_TRUE(Touches(behind, after) && !Touches(behind, before));
  headless::ClearDrawCalls();

  struct Update {
    float drawn_under;
    std::string angle;
    bool ahead_left, behind_left;
  };
  const Update updates[] = {{before, "-80.1975937", false, true}, {after, "-70.3951874", false, false}};
  for (const Update& u : updates) {
    SCOPED_TRACE(u.angle);
    ship->update();
    const auto drawn = testing_support::Drawn(DrawCall::Kind::Image, "bilder/spieler.png");
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].state.rotation, u.drawn_under);
    EXPECT_EQ(testing_support::TextsDrawn().at(0), u.angle);
    EXPECT_EQ(variants::extralist->Contains(ahead.get()), u.ahead_left);
    EXPECT_EQ(variants::extralist->Contains(behind.get()), u.behind_left);
    headless::ClearDrawCalls();
  }
}

// An enemy crossing the ship's position neither moves the ship nor is moved
// or removed by it; enemies from the four edges leave the band after 751 or
// 769 updates, drawn first where they entered.
TEST(Enemy, CrossesWithoutTouchingTheShipAndLeavesTheBand) {
  struct Entry {
    int x, y, spx, spy, updates;
  };
  const Entry entries[] = {{150, 684, 1, 0, 751}, {512, 0, 0, 1, 769}, {900, 100, -1, 0, 751}, {200, 768, 0, -1, 769}};
  std::vector<Ref<tgegner>> enemies;
  std::vector<int> left_in(4, 0);
  std::vector<DrawCall> first_drawn;
  testing_support::Run run(kShooter, 775);
  run.draw_log = DrawLogging::kEachFrame;
  run.each_frame = [&](int frame) {
    HoldFire();
    if (frame == 2) first_drawn = Drawn(DrawCall::Kind::Image, "bilder/gegner.png");
    if (frame == 1) {
      for (const Entry& e : entries) enemies.push_back(tgegner::create(e.x, e.y, e.spx, e.spy));
      return;
    }
    for (int i = 0; i < 4; ++i)
      if (!left_in[i] && !variants::gegnerlist->Contains(enemies[i].get())) left_in[i] = frame - 1;
    EXPECT_EQ(Player().x, 512.0f);
    EXPECT_EQ(Player().y, 684.0f);
  };
  run.after_end = [&] {
    ASSERT_EQ(first_drawn.size(), 4u);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(left_in[i], entries[i].updates) << i;
      EXPECT_EQ(first_drawn[i].x, static_cast<float>(entries[i].x)) << i;
      EXPECT_EQ(first_drawn[i].y, static_cast<float>(entries[i].y)) << i;
    }
  };
  ASSERT_TRUE(run.Play());
}

// Without the bullet picture the ship's first volley, in frame 4, stops the
// program with one line and status 1.
TEST(Ship, FirstVolleyWithoutTheBulletPictureStopsTheProgram) {
  const std::string root = ::testing::TempDir() + "free-shooter-no-bullet-" + std::to_string(::getpid());
  std::filesystem::create_directories(root + "/bilder");
  for (const char* name : {"bg.png", "spieler.png", "gegner.png", "extra.png"})
    std::filesystem::copy_file(std::string(KELVARION_BIN_DIR) + "/bilder/" + name, root + "/bilder/" + name);
  testing_support::Program program = kShooter;
  program.folder = root;
  std::string errors;
  testing_support::Run run(program, 10);
  run.each_frame = [&](int frame) {
    if (frame > 3) std::_Exit(2);  // past the frame that should have stopped it
  };
  run.exit_status = 1;
  run.error_output = &errors;
  EXPECT_TRUE(run.Play());
  EXPECT_EQ(errors, "kelvarion: cannot load picture \"bilder/bullet.png\": no such file\n");
  std::filesystem::remove_all(root);
}

}  // namespace
