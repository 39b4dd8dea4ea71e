// What a draw reports as drawn (FrameBuffer::TakeDrawn): every pixel it
// changes lies inside, for pictures, text and lines however placed, so that
// a present of that part alone shows the whole frame.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/platform_state.h"
#include "tests/platform/draw_fixture.h"

namespace {

using draw_testing::DrawTest;
using draw_testing::kHeight;
using draw_testing::kWidth;
using draw_testing::Solid;

// Fixture for checking that a draw changes no pixel outside the part FrameBuffer::TakeDrawn
// reports for that draw.
class DrawnRegion : public DrawTest {
 protected:
  // Draws on a grey frame; every changed pixel must lie in the part
  // reported, and the draw must change something when `shows` says so.
  void Check(const std::string& what, const std::function<void()>& draw, bool shows = true) {
    platform::FrameBuffer& frame = platform::State().frame;
    Background(60, 70, 80);
    // Taking the drawn part here empties it, so the part taken after the draw covers only that
    // draw and not the background fill.
    frame.TakeDrawn();
    // A full copy of the frame before the draw; every pixel is compared against it afterwards, so
    // any change on the even grey shows.
    const platform::FrameBuffer before = frame;
    draw();
    const platform::ScreenRect drawn = frame.TakeDrawn();
    int changed = 0, outside = 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        if (frame.At(x, y) == before.At(x, y)) continue;
        ++changed;
        // The reported part is half open: a part at 100,100 sized 16x16 admits x and y from 100 to
        // 115, and a change at 116 counts as outside.
        if (x < drawn.x || x >= drawn.x + drawn.w || y < drawn.y || y >= drawn.y + drawn.h) ++outside;
      }
    }
    EXPECT_EQ(outside, 0) << what << ": " << changed << " pixels changed, drawn part " << drawn.x << "," << drawn.y
                          << " " << drawn.w << "x" << drawn.h;
    // Random placements may land wholly off the frame, so they pass false and only the outside
    // count is checked.
    if (shows) {
      EXPECT_GT(changed, 0) << what << " drew nothing";
    }
    // The frame is saved only when pixels escaped, to see where they lie.
    if (outside > 0) SaveFrame(what);
  }
};

TEST_F(DrawnRegion, ClsReportsTheWholeFrameAndTakingEmptiesIt) {
  platform::FrameBuffer& frame = platform::State().frame;
  // Cls fills the whole frame, so the reported part must be exactly 0,0 by kWidth x kHeight.
  platform::Cls();
  const platform::ScreenRect all = frame.TakeDrawn();
  EXPECT_EQ(all.x, 0);
  EXPECT_EQ(all.y, 0);
  EXPECT_EQ(all.w, kWidth);
  EXPECT_EQ(all.h, kHeight);
  EXPECT_TRUE(frame.TakeDrawn().Empty()) << "nothing drawn since";
  // Both ends lie left of and above the frame, so nothing changes and the part taken stays empty.
  platform::DrawLine(-50, -50, -10, -20);
  EXPECT_TRUE(frame.TakeDrawn().Empty()) << "a line wholly off the frame";
}

TEST_F(DrawnRegion, PicturesPlacedAnyWayStayInsideWhatTheyReport) {
  const platform::Image bar = Solid(37, 11, 0xffff4010u, 18.5f, 5.5f);
  const platform::Image corner = Solid(16, 16, 0xc020e0ffu);
  struct Place {
    const char* what;
    const platform::Image* image;
    float x, y, scale_x, scale_y, degrees;
  };
  // The cases mix fractional positions, scales below one and negative, turns, and edges of the
  // frame, where the part reported for a picture's corners could fall short of the pixels it
  // changes.
  const std::vector<Place> places{
      {"whole pixel", &corner, 100, 100, 1, 1, 0},
      {"fractional", &bar, 200.37f, 300.81f, 1, 1, 0},
      {"magnified", &bar, 512.5f, 384.25f, 2.5f, 3.75f, 0},
      {"shrunk", &bar, 40.2f, 700.7f, 0.31f, 0.42f, 0},
      {"mirrored", &corner, 600.5f, 100.5f, -1.5f, 2, 0},
      {"turned 30", &bar, 300.3f, 500.6f, 1, 1, 30},
      {"turned 90", &bar, 700, 200, 1.5f, 1, 90},
      {"turned 180", &corner, 800.5f, 600.25f, 1, 1, 180},
      {"turned and scaled", &bar, 450.9f, 250.1f, 4, 0.5f, -117},
      {"over the left edge", &bar, 3.2f, 400, 3, 3, 10},
      {"over the bottom right corner", &corner, 1020.4f, 765.6f, 2, 2, 45},
  };
  for (const Place& p : places) {
    // Scale and rotation stay set after a draw, so the lambda puts them back to 1,1 and 0 and the
    // next case starts unturned and unscaled.
    Check(p.what, [&] {
      platform::SetScale(p.scale_x, p.scale_y);
      platform::SetRotation(p.degrees);
      platform::DrawImage(*p.image, p.x, p.y, 0);
      platform::SetScale(1, 1);
      platform::SetRotation(0);
    });
  }
  // The fixed seed 7 makes the 150 placements repeat on every run; positions reach 40 pixels past
  // each edge and scales run from -4 to 4.
  std::mt19937 random(7);
  std::uniform_real_distribution<float> across(-40, kWidth + 40), down(-40, kHeight + 40), scale(-4, 4),
      degrees(-360, 360);
  for (int i = 0; i < 150; ++i) {
    const float x = across(random), y = down(random), sx = scale(random), sy = scale(random), turn = degrees(random);
    Check(
        "random picture " + std::to_string(i),
        [&] {
          platform::SetScale(sx, sy);
          platform::SetRotation(turn);
          platform::DrawImage(bar, x, y, 0);
          platform::SetScale(1, 1);
          platform::SetRotation(0);
        },
        false);
  }
}

TEST_F(DrawnRegion, TextStaysInsideWhatItReports) {
  struct Place {
    const char* what;
    float x, y, scale_x, scale_y, degrees, alpha;
  };
  // The faint case at alpha 0.08 must still change pixels, since shows keeps its default of true.
  for (const Place& p : std::vector<Place>{{"plain", 100, 100, 1, 1, 0, 1},
                                           {"pause sign, faint", 450, 300, 3, 3, 0, 0.08f},
                                           {"fractional and scaled", 200.6f, 600.3f, 1.7f, 2.2f, 0, 1},
                                           {"turned", 500.5f, 400.5f, 2, 2, 33, 1},
                                           {"mirrored", 900, 50, -2, 1, 0, 1},
                                           {"over the right edge", 1000, 700, 2, 2, 0, 1}}) {
    // Blend, alpha, scale and rotation are set and put back inside the draw, so they stay within
    // this one check.
    Check(p.what, [&] {
      platform::SetBlend(3);  // alpha blending, as the game draws its pause sign
      platform::SetColor(255, 255, 255);
      platform::SetAlpha(p.alpha);
      platform::SetScale(p.scale_x, p.scale_y);
      platform::SetRotation(p.degrees);
      platform::DrawText("PAUSE Wq", p.x, p.y);
      platform::SetScale(1, 1);
      platform::SetRotation(0);
      platform::SetAlpha(1);
    });
  }
}

TEST_F(DrawnRegion, LinesStayInsideWhatTheyReport) {
  struct Line {
    const char* what;
    float x1, y1, x2, y2;
  };
  // The far-off cases have one end thousands of pixels off the frame; only the part that lands on
  // the frame may change pixels, and it must still lie inside the reported part.
  for (const Line& l : std::vector<Line>{{"across", 10, 20, 900, 20},
                                         {"down", 30.7f, 700, 30.7f, 5},
                                         {"shallow", 1000.5f, 10.5f, 3.2f, 90.9f},
                                         {"steep", 500.5f, 760, 520.2f, 2},
                                         {"a point", 400.5f, 300.5f, 400.5f, 300.5f},
                                         {"from far off", -5000, -3000, 600, 400},
                                         {"to far off", 100, 700, 90000, 800}}) {
    Check(l.what, [&] {
      platform::SetColor(255, 255, 0);
      platform::DrawLine(l.x1, l.y1, l.x2, l.y2, 1);
    });
  }
}

}  // namespace
