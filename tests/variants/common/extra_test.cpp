// The ball: where New places it (x drawn before y, both ends of each range
// possible) and the drawing state each of its three drawing forms leaves.
#include "variants/common/extra.h"

#include <algorithm>

#include "platform/headless.h"
#include "platform/platform.h"
#include "tests/variants/common/test_program.h"
#include "variants/common/lists.h"

namespace {

using namespace platform;
using testing_support::Drawn;
using variants::BallDrawing;
using variants::BallPlace;
using variants::textra;
using variants_testing::forms;

using BallTest = variants_testing::VariantTypesTest;

struct Range {
  int low, high;
};
struct PlaceCase {
  const char* name;
  BallPlace place;
  Range x, y;
};
// Inclusive ranges for each place; the second test checks that both ends are reached.
const PlaceCase kPlaces[] = {
    {"band", BallPlace::kBand, {250, 800}, {100, 668}},
    {"screen", BallPlace::kScreen, {50, 974}, {50, 718}},
};

// Seed 77 yields the expected x, y and the number after; reseeding makes New meet the same
// sequence, so it must take x then y and nothing more.
TEST_F(BallTest, NewDrawsXThenYFromItsPlace) {
  for (const PlaceCase& c : kPlaces) {
    SCOPED_TRACE(c.name);
    forms.ball_place = c.place;
    SeedRnd(77);
    const int x = Rand(c.x.low, c.x.high);
    const int y = Rand(c.y.low, c.y.high);
    const int after = Rand(0, 1000);
    SeedRnd(77);
    const Ref<textra> ball = New<textra>();
    EXPECT_EQ(ball->x, x);
    EXPECT_EQ(ball->y, y);
    EXPECT_EQ(Rand(0, 1000), after) << "a ball draws two numbers only";
  }
}

TEST_F(BallTest, EveryPlaceInItsRangeAndBothEndsReached) {
  for (const PlaceCase& c : kPlaces) {
    SCOPED_TRACE(c.name);
    forms.ball_place = c.place;
    // Starts inverted, each low at the range's high end and each high at its low end, so the first
    // ball already widens it.
    Range seen_x{c.x.high, c.x.low}, seen_y{c.y.high, c.y.low};
    // 8000 balls per place, among which every end value must turn up.
    for (int i = 0; i < 8000; ++i) {
      const Ref<textra> ball = New<textra>();
      seen_x = {std::min(seen_x.low, ball->x), std::max(seen_x.high, ball->x)};
      seen_y = {std::min(seen_y.low, ball->y), std::max(seen_y.high, ball->y)};
    }
    EXPECT_EQ(seen_x.low, c.x.low);
    EXPECT_EQ(seen_x.high, c.x.high);
    EXPECT_EQ(seen_y.low, c.y.low);
    EXPECT_EQ(seen_y.high, c.y.high);
    GCCollect();
  }
}

// create appends, so the two balls are listed in creation order.
TEST_F(BallTest, CreateListsTheBallLast) {
  const Ref<textra> first = textra::create();
  const Ref<textra> second = textra::create();
  std::vector<textra*> listed;
  for (textra* e : Each<textra>(variants::extralist)) listed.push_back(e);
  EXPECT_EQ(listed, (std::vector<textra*>{first.get(), second.get()}));
}

// Each form draws the picture once, at rotation 0, over a state left by an
// earlier drawing: colour (10, 20, 30), alpha 0.25, rotation 45.
TEST_F(BallTest, DrawingFormsSetOnlyTheirOwnState) {
  struct Case {
    const char* name;
    BallDrawing form;
    int red, green, blue;
    float alpha;
  };
  const Case cases[] = {
      {"bare", BallDrawing::kBare, 10, 20, 30, 0.25f},
      {"full alpha", BallDrawing::kFullAlpha, 10, 20, 30, 1.0f},
      {"white", BallDrawing::kWhite, 255, 255, 255, 1.0f},
  };
  // The ball is made before the state is set and the log is cleared, so only update's one draw is
  // checked against the state left beforehand.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    forms.ball_drawing = c.form;
    const Ref<textra> ball = New<textra>();
    SetColor(10, 20, 30);
    SetAlpha(0.25f);
    SetRotation(45);
    headless::ClearDrawCalls();
    ball->update();
    const auto drawn = Drawn(DrawCall::Kind::Image);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].what, "bilder/extra.png");
    EXPECT_EQ(drawn[0].x, static_cast<float>(ball->x));
    EXPECT_EQ(drawn[0].y, static_cast<float>(ball->y));
    EXPECT_EQ(drawn[0].state.rotation, 0.0f);
    EXPECT_EQ(drawn[0].state.red, c.red);
    EXPECT_EQ(drawn[0].state.green, c.green);
    EXPECT_EQ(drawn[0].state.blue, c.blue);
    EXPECT_EQ(drawn[0].state.alpha, c.alpha);
  }
}

}  // namespace
