// The bullet: where it is drawn update by update, when it leaves, how it is
// turned, and what its two drawing forms leave of the drawing state.
#include "variants/common/bullet.h"

#include <vector>

#include "platform/headless.h"
#include "platform/platform.h"
#include "tests/variants/common/test_program.h"

namespace {

using namespace platform;
using testing_support::Drawn;
using variants::BulletDrawing;
using variants::bulletlist;
using variants::tbullet;
using variants_testing::forms;

class BulletTest : public variants_testing::VariantTypesTest {
 protected:
  // One update; the drawn position, and whether the bullet is still listed.
  struct Step {
    DrawCall drawn;
    bool listed;
  };
  Step Update(const Ref<tbullet>& b) {
    headless::ClearDrawCalls();
    b->update();
    const std::vector<DrawCall> drawn = Drawn(DrawCall::Kind::Image);
    EXPECT_EQ(drawn.size(), 1u);
    return {drawn.empty() ? DrawCall{} : drawn.front(), bulletlist->Contains(b.get())};
  }
};

TEST_F(BulletTest, CreateListsItAtItsSpawnPointWithDistance30) {
  const Ref<tbullet> b = tbullet::create(512, 384, -95);
  EXPECT_EQ(b->startx, 512.0f);
  EXPECT_EQ(b->x, 512.0f);
  EXPECT_EQ(b->starty, 384.0f);
  EXPECT_EQ(b->y, 384.0f);
  EXPECT_EQ(b->angle, -95.0f);
  EXPECT_EQ(b->dist, 30.0f);
  EXPECT_EQ(b->image->source, "bilder/bullet.png");
  EXPECT_TRUE(bulletlist->Contains(b.get()));
}

TEST_F(BulletTest, FliesRight10PxAnUpdateAndLeavesInUpdate37) {
  const Ref<tbullet> b = tbullet::create(512, 384, 0);
  for (int k = 1; k <= 37; ++k) {
    SCOPED_TRACE(k);
    const Step step = Update(b);
    EXPECT_EQ(step.drawn.x, 532.0f + 10.0f * static_cast<float>(k));
    EXPECT_EQ(step.drawn.y, 384.0f);
    EXPECT_EQ(step.drawn.state.rotation, 90.0f);
    EXPECT_EQ(step.listed, k < 37);  // drawn at 892 in update 36, at 902 in 37
  }
}

TEST_F(BulletTest, Angle90FliesDownTurned180) {
  const Ref<tbullet> b = tbullet::create(512, 384, 90);
  for (float y : {414.0f, 424.0f, 434.0f}) {
    const Step step = Update(b);
    EXPECT_EQ(step.drawn.x, 512.0f);
    EXPECT_EQ(step.drawn.y, y);
    EXPECT_EQ(step.drawn.state.rotation, 180.0f);
  }
}

// A bullet drawn exactly on a border stays; the next update draws it beyond
// and removes it.
TEST_F(BulletTest, ExactBorderPositionsStay) {
  struct Case {
    const char* border;
    int x, y, angle;
    float on_x, on_y, past_x, past_y;
  };
  const Case cases[] = {
      {"right 900", 870, 384, 0, 900, 384, 910, 384},
      {"left 150", 180, 384, 180, 150, 384, 140, 384},
      {"top 0", 512, 30, 270, 512, 0, 512, -10},
      {"bottom 768", 512, 738, 90, 512, 768, 512, 778},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.border);
    const Ref<tbullet> b = tbullet::create(c.x, c.y, c.angle);
    const Step on = Update(b);
    EXPECT_EQ(on.drawn.x, c.on_x);
    EXPECT_EQ(on.drawn.y, c.on_y);
    EXPECT_TRUE(on.listed);
    const Step past = Update(b);
    EXPECT_EQ(past.drawn.x, c.past_x);
    EXPECT_EQ(past.drawn.y, c.past_y);
    EXPECT_FALSE(past.listed);
  }
}

TEST_F(BulletTest, FullAlphaFormSetsAlphaBareFormKeepsIt) {
  struct Case {
    BulletDrawing form;
    float alpha;
  };
  for (const Case& c : {Case{BulletDrawing::kFullAlpha, 1.0f}, Case{BulletDrawing::kBare, 0.25f}}) {
    SCOPED_TRACE(static_cast<int>(c.form));
    forms.bullet_drawing = c.form;
    SetColor(10, 20, 30);
    SetAlpha(0.25f);
    const Step step = Update(tbullet::create(512, 384, 0));
    EXPECT_EQ(step.drawn.state.alpha, c.alpha);
    EXPECT_EQ(step.drawn.state.red, 10);  // colour is never set
    EXPECT_EQ(step.drawn.what, "bilder/bullet.png");
  }
}

}  // namespace
