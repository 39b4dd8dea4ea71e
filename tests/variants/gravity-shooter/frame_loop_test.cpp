// The main routine the two shooters share, run whole: the shrinking spawn
// interval and its waves, what the first frames show, the order of the random
// draws within a frame, a run repeated, and pictures that cannot be read.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "tests/support/drawn.h"
#include "tests/support/list_contents.h"
#include "tests/support/program_run.h"
#include "tests/variants/support/shooter_run.h"
#include "variants/common/bullet.h"
#include "variants/common/extra.h"
#include "variants/common/gegner.h"
#include "variants/gravity-shooter/state.h"

namespace {

using namespace variants_testing;
using platform::DrawCall;
using platform::kKeyLeft;
using platform::kKeyRight;
using testing_support::Arrivals;
using testing_support::DrawLogging;
using testing_support::ObjectsIn;
using testing_support::TextsDrawn;
using variants::tbullet;
using variants::textra;
using variants::tgegner;
namespace headless = platform::headless;

TEST(FrameLoop, SpawnIntervalShrinksTo58AndWavesOfThreeFollowIt) {
  const std::vector<int> kIntervals = {300, 285, 271, 258, 245, 233, 221, 210, 200, 190, 180, 171, 162, 154, 146, 139,
                                       132, 125, 119, 113, 107, 101, 96,  91,  86,  81,  77,  73,  69,  65,  61,  58};
  const std::vector<int> kWaveFrames = {301,  587,  859,  1118, 1364, 1598, 1820, 2031, 2232, 2423, 2604, 2776,
                                        2939, 3094, 3241, 3381, 3514, 3640, 3760, 3874, 3982, 4084, 4181, 4273,
                                        4360, 4442, 4520, 4594, 4664, 4730, 4792, 4851, 4910, 4969, 5028};
  constexpr int kFrames = 5030;
  std::vector<int> intervals;  // the number shown, each time it changes
  std::vector<int> wave_frames;
  std::vector<int> wave_sizes;
  Arrivals arrivals;
  testing_support::Run run(kShooter, kFrames);
  run.draw_log = DrawLogging::kEachFrame;
  run.each_frame = [&](int frame) {
    // No bullets: every enemy lives to be counted.
    HoldFire();
    const std::vector<std::string> texts = TextsDrawn();
    ASSERT_EQ(texts.size(), 2u);
    const int shown = std::stoi(texts[1]);
    if (intervals.empty() || intervals.back() != shown) intervals.push_back(shown);
    if (const auto fresh = arrivals.Take<tgegner>(variants::gegnerlist); !fresh.empty()) {
      wave_frames.push_back(frame);
      wave_sizes.push_back(static_cast<int>(fresh.size()));
    }
  };
  run.after_end = [&] {
    EXPECT_EQ(intervals, kIntervals);
    EXPECT_EQ(wave_frames, kWaveFrames);
    EXPECT_EQ(wave_sizes, std::vector<int>(kWaveFrames.size(), 3));
  };
  ASSERT_TRUE(run.Play());
}

// Frame 1: black screen, the background, the gun pointing up in the middle,
// its angle and the interval as bare numbers, all added on top of each other.
void ExpectFirstFrame(const std::vector<DrawCall>& first) {
  ASSERT_EQ(first.size(), 5u);
  EXPECT_EQ(first[0].kind, DrawCall::Kind::Cls);
  EXPECT_EQ(first[0].clear_colour, 0xff000000u);
  struct Expected {
    DrawCall::Kind kind;
    std::string what;
    float x, y, rotation;
  };
  const Expected expected[] = {
      {DrawCall::Kind::Image, "bilder/bg.png", 512, 384, 0},
      {DrawCall::Kind::Image, "bilder/spieler.png", 512, 384, -90},
      {DrawCall::Kind::Text, "-90.0000000", 300, 100, 0},
      {DrawCall::Kind::Text, "300", 300, 700, 0},
  };
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(expected[i].what);
    const DrawCall& c = first[i + 1];
    EXPECT_EQ(c.kind, expected[i].kind);
    EXPECT_EQ(c.what, expected[i].what);
    EXPECT_EQ(c.x, expected[i].x);
    EXPECT_EQ(c.y, expected[i].y);
    EXPECT_EQ(c.state.rotation, expected[i].rotation);
    EXPECT_EQ(c.state.blend, platform::kBlendAdditive);
    EXPECT_EQ((std::vector<int>{c.state.red, c.state.green, c.state.blue}), (std::vector<int>{255, 255, 255}));
    EXPECT_EQ(c.state.alpha, 1.0f);
    EXPECT_EQ(c.state.scale_x, 1.0f);
  }
}

TEST(FrameLoop, FirstFrameShowsBackgroundGunAngleAndInterval) {
  std::vector<DrawCall> first;
  testing_support::Run run(kShooter, 1);
  run.draw_log = DrawLogging::kWhole;
  run.each_frame = [&](int) { first = headless::DrawCalls(); };
  run.after_end = [&] { ExpectFirstFrame(first); };
  ASSERT_TRUE(run.Play());
}

// Seeds the generator right before frame `frame` with the first seed whose
// draws give a wave from `side` with a ball; returns the seed.
int SeedForWaveWithBall(int side) {
  for (int seed = 1;; ++seed) {
    platform::SeedRnd(seed);
    if (platform::Rand(1, 4) != side) continue;
    for (int i = 0; i < 3; ++i) platform::Rand(0, 768);  // either range: one draw each
    if (platform::Rand(0, 1000) < 1) return seed;
  }
}

// A wave frame in which a ball comes and the gun fires: side, three places,
// the ball chance, the ball's x and y, then the bullet's two numbers.
class RandomDrawOrder : public ::testing::TestWithParam<int> {};

TEST_P(RandomDrawOrder, SideThreePlacesBallChanceBallThenBullet) {
  const int side = GetParam();
  Arrivals arrivals;
  testing_support::Run run(kShooter, 301);
  run.each_frame = [&](int frame) {
    if (frame == 300) {
      arrivals.Take<textra>(variants::extralist);  // what is there already
      arrivals.Take<tbullet>(variants::bulletlist);
      Player().firecount = 3;  // the volley comes in frame 301
      platform::SeedRnd(SeedForWaveWithBall(side));
      return;
    }
    if (frame != 301) return;
    platform::SeedRnd(SeedForWaveWithBall(side));
    EXPECT_EQ(platform::Rand(1, 4), side);
    const bool across = side == 1 || side == 3;
    struct Place {
      float x, y;
    };
    std::vector<Place> entries;
    for (int i = 0; i < 3; ++i) {
      const int place = across ? platform::Rand(0, 768) : platform::Rand(150, 900);
      const float p = static_cast<float>(place);
      const Place by_side[] = {{150, p}, {p, 0}, {900, p}, {p, 768}};
      entries.push_back(by_side[side - 1]);
    }
    EXPECT_LT(platform::Rand(0, 1000), 1);
    const int ball_x = platform::Rand(250, 800);
    const int ball_y = platform::Rand(100, 668);
    const int clockwise = platform::Rand(0, 10);
    const int anticlockwise = platform::Rand(1, 10);

    const auto enemies = ObjectsIn<tgegner>(variants::gegnerlist);
    ASSERT_EQ(enemies.size(), 3u);
    const float steps[][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(enemies[i]->x, entries[i].x + steps[side - 1][0]);  // one step in
      EXPECT_EQ(enemies[i]->y, entries[i].y + steps[side - 1][1]);
      EXPECT_EQ(enemies[i]->spx, steps[side - 1][0]);
      EXPECT_EQ(enemies[i]->spy, steps[side - 1][1]);
      EXPECT_EQ(enemies[i]->force, 100.0f);
    }
    const auto ball = arrivals.Take<textra>(variants::extralist);
    ASSERT_EQ(ball.size(), 1u);
    EXPECT_EQ(ball[0]->x, ball_x);
    EXPECT_EQ(ball[0]->y, ball_y);
    const auto bullet = arrivals.Take<tbullet>(variants::bulletlist);
    ASSERT_EQ(bullet.size(), 1u);
    EXPECT_EQ(bullet[0]->angle, static_cast<float>(-90 + clockwise - anticlockwise));
    EXPECT_EQ(bullet[0]->startx, 512.0f);
    EXPECT_EQ(bullet[0]->starty, 384.0f);
  };
  ASSERT_TRUE(run.Play());
}

INSTANTIATE_TEST_SUITE_P(Sides, RandomDrawOrder, ::testing::Values(1, 2, 3, 4), [](const auto& info) {
  return std::string(std::array{"Left", "Top", "Right", "Bottom"}[info.param - 1]);
});

// Everything drawn in a run, folded into one number, with a count of the
// enemies and bullets drawn so that an empty game cannot pass.
struct RunRecord {
  std::uint64_t digest = 1469598103934665603ull;
  int enemies_drawn = 0;
  int bullets_drawn = 0;

  void Add(const void* bytes, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i)
      digest = (digest ^ static_cast<const unsigned char*>(bytes)[i]) * 1099511628211ull;
  }
  void Add(const DrawCall& c) {
    Add(&c.kind, sizeof c.kind);
    Add(c.what.data(), c.what.size());
    for (const float f : {c.x, c.y, c.state.rotation}) Add(&f, sizeof f);
    enemies_drawn += c.what == "bilder/gegner.png";
    bullets_drawn += c.what == "bilder/bullet.png";
  }
  std::string ToString() const {
    return std::to_string(digest) + " " + std::to_string(enemies_drawn) + " " + std::to_string(bullets_drawn);
  }
};

// Plays 1200 frames with the gun turned now and then, and returns the record.
std::string PlayTheSameGame() {
  const std::string file = ::testing::TempDir() + "gravity-shooter-run-" + std::to_string(::getpid());
  RunRecord record;
  testing_support::Run run(kShooter, 1200);
  run.draw_log = DrawLogging::kEachFrame;
  run.script = [] {
    for (int f = 100; f < 1200; f += 170) {
      headless::HoldKey(f, kKeyLeft);
      headless::At(f + 9, {headless::EventType::KeyUp, kKeyLeft});
      headless::HoldKey(f + 60, kKeyRight);
      headless::At(f + 63, {headless::EventType::KeyUp, kKeyRight});
    }
  };
  run.each_frame = [&](int) {
    for (const DrawCall& c : headless::DrawCalls()) record.Add(c);
  };
  run.after_end = [&] { std::ofstream(file) << record.ToString(); };
  const bool ended = run.Play();
  std::string text;
  std::getline(std::ifstream(file), text);
  std::filesystem::remove(file);
  return ended ? text : "";
}

TEST(FrameLoop, SameKeysInTheSameFramesGiveTheSameGame) {
  const std::string first = PlayTheSameGame();
  const std::string second = PlayTheSameGame();
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first, second);
  std::uint64_t digest = 0;
  int enemies = 0, bullets = 0;
  std::istringstream(first) >> digest >> enemies >> bullets;
  EXPECT_GT(enemies, 1000);
  EXPECT_GT(bullets, 1000);
}

// A picture folder like the one beside the programs, with one file missing
// or replaced by bytes that are no PNG; removed when the test ends.
class PictureFolder {
 public:
  PictureFolder(const std::string& file, bool corrupt)
      : root_(std::filesystem::path(::testing::TempDir()) /
              ("shooter-pictures-" + std::to_string(::getpid()) + "-" + file)) {
    std::filesystem::create_directories(root_ / "bilder");
    for (const char* name : {"bg.png", "spieler.png", "gegner.png", "extra.png", "bullet.png"})
      if (name != file)
        std::filesystem::copy_file(std::filesystem::path(KELVARION_BIN_DIR) / "bilder" / name, root_ / "bilder" / name);
    if (corrupt) std::ofstream(root_ / "bilder" / file) << "not a picture";
  }
  ~PictureFolder() { std::filesystem::remove_all(root_); }
  std::string path() const { return root_.string(); }

 private:
  std::filesystem::path root_;
};

struct UnreadablePicture {
  std::string file;
  bool corrupt;
  int frames_shown;  // presents before the load that fails
  std::string reason;
  friend void PrintTo(const UnreadablePicture& p, std::ostream* os) { *os << p.file; }
};

class UnreadablePictures : public ::testing::TestWithParam<UnreadablePicture> {};

// The program stops at the load that fails, with one line and status 1.
TEST_P(UnreadablePictures, StopTheProgramAtTheLoadThatFails) {
  const UnreadablePicture& c = GetParam();
  const PictureFolder folder(c.file, c.corrupt);
  testing_support::Program program = kShooter;
  program.folder = folder.path();
  const std::string reached = folder.path() + "/reached";
  std::string errors;
  testing_support::Run run(program, 400);
  run.each_frame = [&](int frame) {
    // Going past that frame ends the child with a status the test rejects.
    if (frame > c.frames_shown) std::_Exit(2);
    if (frame == c.frames_shown) std::ofstream{reached};
  };
  run.exit_status = 1;
  run.error_output = &errors;
  ASSERT_TRUE(run.Play());
  EXPECT_EQ(errors, "kelvarion: cannot load picture \"bilder/" + c.file + "\": " + c.reason + "\n");
  if (c.frames_shown > 0) {
    EXPECT_TRUE(std::filesystem::exists(reached));
  }
}

INSTANTIATE_TEST_SUITE_P(Files, UnreadablePictures,
                         ::testing::Values(UnreadablePicture{"spieler.png", false, 0, "no such file"},
                                           UnreadablePicture{"bg.png", false, 0, "no such file"},
                                           // The first volley, in frame 4.
                                           UnreadablePicture{"bullet.png", false, 3, "no such file"},
                                           // The first wave, in frame 301.
                                           UnreadablePicture{"gegner.png", true, 300, "not a PNG file"}),
                         [](const auto& info) {
                           const std::string& file = info.param.file;
                           return file.substr(0, file.find('.')) + (info.param.corrupt ? "Bad" : "Missing");
                         });

}  // namespace
