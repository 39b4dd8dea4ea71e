// One running frame on its own (game::RunningFrame, without the title or the
// pacing of a whole game): the spawn wave on each of the four edges with its
// random draws in order, and the order of the list walks between the status
// display and the glow.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "common/gameobject.h"
#include "game/anzeige.h"
#include "game/extra.h"
#include "game/gegner.h"
#include "game/main.h"
#include "game/pfeil.h"
#include "game/state.h"
#include "tests/game/support/game_fixture.h"
#include "tests/support/drawn.h"
#include "tests/support/list_contents.h"

namespace {

using platform::DrawCall;
using platform::Ref;
using platform::TList;
using testing_support::Drawn;
using testing_support::ObjectsIn;
namespace headless = platform::headless;

class RunningFrameTest : public game_testing::ObjectTest {
 protected:
  void SetUp() override {
    ObjectTest::SetUp();
    display_ = platform::New<game::tanzeige>();
    glow_ = platform::LoadImage("incbin::bilder/schein.png", -1);
  }

  // One running frame; with `wave`, its count passes the spawn interval.
  void Frame(bool wave) {
    int ticks = wave ? game::levelziel : 0;
    game::RunningFrame(ticks, *display_, glow_);
  }

  Ref<game::tanzeige> display_;
  platform::Image glow_;
};

// What a wave takes from the generator, replayed in the order it takes it.
struct WaveDraws {
  int side, farb, stelle, ball_charge, ball_x, ball_y;
};

WaveDraws ReplayWave(int seed) {
  platform::SeedRnd(seed);
  WaveDraws d{};
  d.side = platform::Rand(1, 4);
  d.farb = platform::Rand(0, 1);
  d.stelle = d.side % 2 ? platform::Rand(50, 718) : platform::Rand(50, 974);
  d.ball_charge = platform::Rand(0, 1);
  d.ball_x = platform::Rand(50, 974);  // the ball's own position, drawn by its create
  d.ball_y = platform::Rand(50, 718);
  return d;
}

TEST_F(RunningFrameTest, AWaveOnEveryEdgeTakesSideColourPlaceBallColourInThatOrder) {
  struct Edge {
    float enemy_x, enemy_y;  // start, 100 pixels beyond the edge
    float spx, spy;          // into the screen
    float marker_x, marker_y;
  };
  constexpr float S = -1;  // stands for stelle, the wave's place along the edge
  // clang-format off
  const Edge edges[] = {
      {-100, S, 1, 0, 0, S},      // left
      {S, -100, 0, 1, S, 0},      // top
      {1124, S, -1, 0, 1024, S},  // right
      {S, 868, 0, -1, S, 768},    // bottom
  };
  // clang-format on
  const auto place = [](float v, float stelle) { return v == S ? stelle : v; };
  std::array<int, 4> waves_by_side{};
  for (int seed = 1; seed <= 80; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    game_testing::ResetGameState();
    game::hard = 7;  // the enemy takes it whole, the ball half of it
    platform::SeedRnd(seed);
    Frame(true);
    const WaveDraws d = ReplayWave(seed);
    ASSERT_GE(d.side, 1);
    ASSERT_LE(d.side, 4);
    ++waves_by_side[d.side - 1];
    const Edge& e = edges[d.side - 1];
    const float stelle = static_cast<float>(d.stelle);

    const auto enemies = ObjectsIn<game::tgegner>(game::gegnerlist);
    const auto markers = ObjectsIn<game::tpfeil>(game::pfeillist);
    const auto balls = ObjectsIn<game::textra>(game::extralist);
    ASSERT_EQ(enemies.size(), 1u);
    ASSERT_EQ(markers.size(), 1u);
    ASSERT_EQ(balls.size(), 1u);
    EXPECT_EQ(game::farb, d.farb);
    EXPECT_EQ(game::stelle, stelle);

    // Updated once in the frame that made it: one step into the screen.
    const game::tgegner& enemy = *enemies[0];
    EXPECT_EQ(enemy.spx, e.spx);
    EXPECT_EQ(enemy.spy, e.spy);
    EXPECT_EQ(enemy.x, place(e.enemy_x, stelle) + e.spx);
    EXPECT_EQ(enemy.y, place(e.enemy_y, stelle) + e.spy);
    EXPECT_EQ(enemy.charge, d.farb);
    EXPECT_EQ(enemy.force, 7.0f);

    const game::tpfeil& marker = *markers[0];
    EXPECT_EQ(marker.x, place(e.marker_x, stelle));
    EXPECT_EQ(marker.y, place(e.marker_y, stelle));
    EXPECT_EQ(marker.charge, d.farb);

    // A ball at rest does not move in its first update.
    const game::textra& ball = *balls[0];
    EXPECT_EQ(ball.charge, d.ball_charge);
    EXPECT_EQ(ball.force, 3.5f);
    EXPECT_EQ(ball.x, static_cast<float>(d.ball_x));
    EXPECT_EQ(ball.y, static_cast<float>(d.ball_y));
  }
  for (int side = 0; side < 4; ++side) EXPECT_GE(waves_by_side[side], 10) << "edge " << side + 1 << " too rarely";
}

// Stands in a list and, when updated, writes the list's name into the draw
// log as an off-screen text.
class Probe : public tgameobject {
 public:
  explicit Probe(std::string name) : name_(std::move(name)) {}
  void update() override { platform::DrawText(name_, -1000, -1000); }

 private:
  std::string name_;
};

TEST_F(RunningFrameTest, ListsAreWalkedInOrderBetweenTheStatusDisplayAndTheGlow) {
  const std::vector<std::pair<const char*, Ref<TList>*>> lists = {
      {"gegnerlist", &game::gegnerlist}, {"extralist", &game::extralist}, {"spielerlist", &game::spielerlist},
      {"pfeillist", &game::pfeillist},   {"boomlist", &game::boomlist},   {"spielerfxlist", &game::spielerfxlist},
      {"typolist", &game::typolist},
  };
  // Filled in another order than walked, so that filling order cannot pass for walking order.
  for (auto it = lists.rbegin(); it != lists.rend(); ++it)
    platform::ListAddLast(*it->second, platform::New<Probe>(it->first));
  headless::ClearDrawCalls();
  Frame(false);

  const platform::DrawLog& calls = headless::DrawCalls();
  std::size_t first_probe = 0;
  while (first_probe < calls.size() && calls[first_probe].x != -1000) ++first_probe;
  ASSERT_LT(first_probe, calls.size()) << "no list was walked";
  EXPECT_EQ(calls.front().kind, DrawCall::Kind::Cls);
  ASSERT_GT(first_probe, 1u) << "the status display draws before the walks";
  for (std::size_t i = 1; i < first_probe; ++i)
    EXPECT_EQ(calls[i].kind, DrawCall::Kind::Text) << "the display's call " << i;
  std::vector<std::string> walked;
  for (std::size_t i = first_probe; i < calls.size() && calls[i].x == -1000; ++i) walked.push_back(calls[i].what);
  std::vector<std::string> order;
  for (const auto& [name, list] : lists) order.push_back(name);
  EXPECT_EQ(walked, order);
  ASSERT_EQ(calls.size(), first_probe + order.size() + 1) << "one draw after the walks: the glow";
  EXPECT_EQ(calls.back().what, "incbin::bilder/schein.png");
}

TEST_F(RunningFrameTest, EnemiesAndBallsSeeWhereTheLastFrameLeftThePlayerAndTheGlowWhereThisOneDoes) {
  AddPlayer(512, 384);
  game::spielerspx = 3;  // the player's update moves it 3 pixels right
  game::spielerspy = -2;
  const auto enemy = game::tgegner::create(200, 100, 1, 0, 1, 0);
  const auto ball = game::textra::create(0, 0.5f);
  ball->x = 800;
  ball->y = 600;
  headless::ClearDrawCalls();
  Frame(false);

  const auto lines = Drawn(DrawCall::Kind::Line);
  const auto line_from = [&](float x, float y) -> const DrawCall* {
    for (const DrawCall& c : lines)
      if (c.x == x && c.y == y) return &c;
    return nullptr;
  };
  const DrawCall* enemy_line = line_from(enemy->x, enemy->y);
  const DrawCall* ball_line = line_from(ball->x, ball->y);
  ASSERT_NE(enemy_line, nullptr);
  ASSERT_NE(ball_line, nullptr);
  EXPECT_EQ(enemy_line->x2, 512);
  EXPECT_EQ(enemy_line->y2, 384);
  EXPECT_EQ(ball_line->x2, 512);
  EXPECT_EQ(ball_line->y2, 384);

  // The pulls of this frame's enemy and ball add to the drift.
  EXPECT_GT(game::spielerx, 514);
  EXPECT_LT(game::spielery, 383);
  const DrawCall& glow = headless::DrawCalls().back();
  EXPECT_EQ(glow.what, "incbin::bilder/schein.png");
  EXPECT_EQ(glow.x, game::spielerx);
  EXPECT_EQ(glow.y, game::spielery);
}

}  // namespace
