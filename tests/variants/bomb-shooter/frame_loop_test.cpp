// The bomb shooter's frame loop as a whole: what the first frame draws and in
// which order, the waves and the level they raise, the order of the random
// draws within a frame, the same game from the same input, and the end when a
// picture cannot be read.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "tests/support/case_names.h"
#include "tests/support/drawn.h"
#include "tests/support/list_contents.h"
#include "tests/support/program_run.h"
#include "tests/variants/bomb-shooter/support/bomb_run.h"
#include "variants/common/bullet.h"
#include "variants/common/drift_state.h"
#include "variants/common/extra.h"
#include "variants/common/gegner.h"
#include "variants/common/lists.h"
#include "variants/common/spieler.h"

namespace {

using namespace bomb_testing;
using platform::DrawCall;
using platform::kKeyA;
using platform::kKeyD;
using platform::kKeyLeft;
using platform::kKeyRight;
using platform::kKeySpace;
using testing_support::Arrivals;
using testing_support::DrawLogging;
using testing_support::TextsDrawn;
namespace headless = platform::headless;

// Runs a single frame; each_frame replaces calls with that frame's draw log, so after_end sees
// what frame 1 drew, in order.
TEST(FrameLoop, FirstFrameDrawsBackgroundPlayerAndTextsAdditively) {
  std::vector<DrawCall> calls;
  testing_support::Run run(kBombShooter, 1);
  run.draw_log = DrawLogging::kWhole;
  run.each_frame = [&](int) { calls = headless::DrawCalls(); };
  run.after_end = [&] {
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[0].kind, DrawCall::Kind::Cls);
    EXPECT_EQ(calls[0].clear_colour, 0xFF000000u) << "cleared to black";
    struct Want {
      DrawCall::Kind kind;
      std::string what;
      float x, y, rotation;
    };
    // Both pictures are centred at 512, 384 and the player is turned to -90; the level line shows
    // the starting level of 0.5, which the WaveLevel cases also start from.
    const Want want[] = {{DrawCall::Kind::Image, "bilder/bg.png", 512, 384, 0},
                         {DrawCall::Kind::Image, "bilder/spieler.png", 512, 384, -90},
                         {DrawCall::Kind::Text, "SCORE: 0", 300, 700, 0},
                         {DrawCall::Kind::Text, "LEVEL: 0.500000000", 300, 720, 0}};
    // calls[0] is the clear, so want[i] is checked against calls[i + 1]; all four share one
    // drawing state: full alpha, additive blend, unit scale and red at 255.
    for (int i = 0; i < 4; ++i) {
      const DrawCall& c = calls[i + 1];
      SCOPED_TRACE(want[i].what);
      EXPECT_EQ(c.kind, want[i].kind);
      EXPECT_EQ(c.what, want[i].what);
      EXPECT_EQ(c.x, want[i].x);
      EXPECT_EQ(c.y, want[i].y);
      EXPECT_EQ(c.state.rotation, want[i].rotation);
      EXPECT_EQ(c.state.alpha, 1);
      EXPECT_EQ(c.state.blend, platform::kBlendAdditive);
      EXPECT_EQ(c.state.scale_x, 1);
      EXPECT_EQ(c.state.red, 255);
    }
  };
  ASSERT_TRUE(run.Play());
}

struct LevelCase {
  const char* name;
  float start;                     // hard as the program starts
  std::vector<std::string> shown;  // the level text after the first and the second wave
  friend void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.name; }
};

class WaveLevel : public ::testing::TestWithParam<LevelCase> {};

// The level is the second text of a frame, after the score, so TextsDrawn().at(1) in a wave's
// frame shows the level as that frame drew it, and the wave's newest enemy must carry the same
// value as its force.
TEST_P(WaveLevel, EachWaveRaisesTheLevelByAHalfUpToSeven) {
  const LevelCase c = GetParam();
  std::vector<int> wave_frames;
  std::vector<std::string> shown;
  std::vector<float> forces;
  Arrivals arrivals;
  testing_support::Run run(kBombShooter, 602);
  run.draw_log = DrawLogging::kEachFrame;
  run.script = [&] { variants::hard = c.start; };
  run.each_frame = [&](int present) {
    // An enemy not seen before came with this frame's wave.
    if (const auto wave = arrivals.Take<variants::tgegner>(variants::gegnerlist); !wave.empty()) {
      wave_frames.push_back(present);
      shown.push_back(TextsDrawn().at(1));
      forces.push_back(wave.back()->force);
    }
  };
  run.after_end = [&] {
    EXPECT_EQ(wave_frames, (std::vector<int>{301, 602}));
    EXPECT_EQ(shown, c.shown);
    ASSERT_EQ(forces.size(), 2u);
    // The level drawn in a wave's frame already shows the raise, so from 0.5 frame 301 shows 1.0:
    // the raise comes before that frame's texts, and the enemies of the wave take the raised
    // value.
    for (int i = 0; i < 2; ++i) EXPECT_EQ("LEVEL: " + platform::ToText(forces[i]), c.shown[i]) << "force is hard";
  };
  ASSERT_TRUE(run.Play());
}

// From 0.5 each wave adds a half (1.0, then 1.5); from 6.5 the first wave reaches 7 and the second
// leaves it at 7.
INSTANTIATE_TEST_SUITE_P(Waves, WaveLevel,
                         ::testing::Values(LevelCase{"FromTheStart", 0.5f, {"LEVEL: 1.00000000", "LEVEL: 1.50000000"}},
                                           LevelCase{"AtTheTop", 6.5f, {"LEVEL: 7.00000000", "LEVEL: 7.00000000"}}),
                         testing_support::NamedByItsName());

// The first generator seed from 1 on whose first draws pass `accept`.
template <class Accept>
int SeedWhere(Accept accept) {
  // Counts up from 1, seeding with each value and asking accept; it never returns if no seed
  // passes, and it leaves the generator advanced by accept's draws, so callers reseed.
  for (int seed = 1;; ++seed) {
    platform::SeedRnd(seed);
    if (accept()) return seed;
  }
}

TEST(FrameLoop, AFrameDrawsSideAndPlaceThenBallChanceAndPlaceThenTwoPerBullet) {
  // The hook seeds the generator before the wave's frame, choosing a seed under
  // which that frame also makes a ball; the bomb of frame 300 makes frame 301's
  // volley ten bullets. Then the draws are replayed.
  constexpr int kWave = 301;
  int seed = 0;
  testing_support::Run run(kBombShooter, kWave);
  // Space read in frame 300 spends the single bomb; A read from frame 301 on fires that frame's
  // volley, which the bomb makes ten bullets.
  run.script = [] {
    variants::bomb = 1;
    headless::PressKey(kWave - 2, kKeySpace);
    headless::HoldKey(kWave - 1, kKeyA);
  };
  run.each_frame = [&](int present) {
    if (present == kWave - 1) {
      // Mirrors frame 301's first draws: a side of 1 to 4, a place along it (odd sides 0..768,
      // even sides 150..900), a 1 in 1001 chance of a ball, then the ball's x and y, which must
      // lie more than 60 px from 512, 384 on some axis.
      seed = SeedWhere([] {
        const int side = platform::Rand(1, 4);
        platform::Rand(side % 2 ? 0 : 150, side % 2 ? 768 : 900);
        if (platform::Rand(0, 1000) != 0) return false;
        const int x = platform::Rand(250, 800), y = platform::Rand(100, 668);
        return std::abs(x - 512) > 60 || std::abs(y - 384) > 60;  // a ball the player does not take
      });
      platform::SeedRnd(seed);
    }
    if (present != kWave) return;
    platform::SeedRnd(seed);
    const int side = platform::Rand(1, 4);
    const float place = static_cast<float>(platform::Rand(side % 2 ? 0 : 150, side % 2 ? 768 : 900));
    ASSERT_EQ(platform::Rand(0, 1000), 0);
    const int ball_x = platform::Rand(250, 800);
    const int ball_y = platform::Rand(100, 668);

    struct Entry {
      float x, y;
    };
    // Entry points by side: 1 is the left edge at x 150, 2 the top at y 0, 3 the right edge at x
    // 900, 4 the bottom at y 768; side 2 with place 400 enters at (400, 0).
    const Entry entries[] = {{150, place}, {place, 0}, {900, place}, {place, 768}};
    // The enemy has already moved once in its arrival frame, so subtracting one step of its speed
    // gives back the entry point.
    const auto* enemy = *platform::Each<variants::tgegner>(variants::gegnerlist).begin();
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->x - enemy->spx, entries[side - 1].x);
    EXPECT_EQ(enemy->y - enemy->spy, entries[side - 1].y);
    const variants::textra* ball = nullptr;  // the newest
    for (const auto* e : platform::Each<variants::textra>(variants::extralist)) ball = e;
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->x, ball_x);
    EXPECT_EQ(ball->y, ball_y);

    // After the ball's draws, each bullet takes two in list order, an ahead of 0..10 and then a
    // back of 1..10, and its angle is Trunc(rot + ahead - back); rot -90 with ahead 3 and back 7
    // gives -94.
    const float rot = (**platform::Each<variants::tspieler>(variants::list).begin()).rot;
    std::vector<float> want, got;
    for (int i = 0; i < 10; ++i) {
      const int ahead = platform::Rand(0, 10);
      const int back = platform::Rand(1, 10);
      want.push_back(static_cast<float>(platform::Trunc(double{rot} + ahead - back)));
    }
    for (const auto* b : platform::Each<variants::tbullet>(variants::bulletlist)) got.push_back(b->angle);
    EXPECT_EQ(got, want);
  };
  ASSERT_TRUE(run.Play());
}

// One number per frame from everything drawn in it.
std::uint64_t Digest(const platform::DrawLog& calls) {
  // Uses the 64-bit FNV offset basis and prime, but each step mixes a value's whole double bit
  // pattern rather than one byte; colour, blend and scale never enter the digest.
  std::uint64_t h = 1469598103934665603u;
  auto mix = [&h](double v) { h = (h ^ std::bit_cast<std::uint64_t>(v)) * 1099511628211u; };
  for (const DrawCall& c : calls) {
    mix(static_cast<int>(c.kind));
    for (const char ch : c.what) mix(ch);
    for (const float v : {c.x, c.y, c.x2, c.y2, c.state.alpha, c.state.rotation}) mix(v);
  }
  return h;
}

TEST(FrameLoop, TheSameInputPlaysTheSameGame) {
  // Each run writes one digest per frame to its own file.
  constexpr int kFrames = 700;
  auto play = [](const std::filesystem::path& record) {
    std::vector<std::uint64_t> frames;
    int most_bullets = 0;
    testing_support::Run run(kBombShooter, kFrames);
    run.draw_log = DrawLogging::kEachFrame;
    run.script = [] {
      // Three bombs for the three Space presses; D flips the polarity twice, and Left and Right
      // turn the gun for a span each, so bursts, flips and turns all enter the record.
      variants::bomb = 3;
      headless::HoldKey(2, kKeyA);
      for (const int f : {50, 320, 610}) headless::PressKey(f, kKeySpace);
      for (const int f : {100, 400}) headless::PressKey(f, kKeyD);
      HoldDuring(kKeyLeft, 150, 170);
      HoldDuring(kKeyRight, 330, 345);
    };
    run.each_frame = [&](int) {
      frames.push_back(Digest(headless::DrawCalls()));
      most_bullets = std::max(most_bullets, static_cast<int>(variants::bulletlist->Count()));
    };
    run.after_end = [&] {
      EXPECT_EQ(frames.size(), static_cast<std::size_t>(kFrames));
      EXPECT_GT(most_bullets, 20) << "bursts were fired";
      std::ofstream out(record);
      for (const std::uint64_t f : frames) out << f << "\n";
    };
    return run.Play();
  };
  const std::filesystem::path dir = std::filesystem::temp_directory_path();
  const std::string stem = "bomb-shooter-" + std::to_string(getpid());
  const std::filesystem::path first = dir / (stem + "-first"), second = dir / (stem + "-second");
  ASSERT_TRUE(play(first));
  ASSERT_TRUE(play(second));
  auto read = [](const std::filesystem::path& p) {
    std::ifstream in(p);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const std::string a = read(first), b = read(second);
  std::filesystem::remove(first);
  std::filesystem::remove(second);
  EXPECT_FALSE(a.empty());
  EXPECT_TRUE(a == b) << "the two runs drew differently";
}

struct BrokenPicture {
  const char* name;
  const char* file;
  bool missing;         // else a file that is not a PNG
  int presents_before;  // frames shown before the load that fails
  friend void PrintTo(const BrokenPicture& c, std::ostream* os) { *os << c.name; }
};

class UnreadablePicture : public ::testing::TestWithParam<BrokenPicture> {};

// Background and player fail before any present; the bullet picture fails only when the first
// volley needs it in frame 4, after three presents.
TEST_P(UnreadablePicture, StopsWithOneLineAndStatusOneAtItsFirstLoad) {
  const BrokenPicture c = GetParam();
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("bomb-shooter-" + std::to_string(getpid()) + "-" + c.name);
  std::filesystem::create_directories(folder / "bilder");
  for (const char* name : {"bg.png", "spieler.png", "gegner.png", "extra.png", "bullet.png"}) {
    const std::filesystem::path to = folder / "bilder" / name;
    // Every other picture is copied from the build's picture folder; the broken one is either left
    // out or written as plain text.
    if (std::string(name) != c.file) {
      std::filesystem::copy_file(std::filesystem::path(KELVARION_BIN_DIR) / "bilder" / name, to);
    } else if (!c.missing) {
      std::ofstream(to) << "not a picture";
    }
  }
  testing_support::Program program = kBombShooter;
  program.folder = folder.string();
  std::string errors;
  const std::filesystem::path shown = folder / "presents";
  testing_support::Run run(program, 10);
  run.script = [] { headless::HoldKey(1, kKeyA); };  // the first volley in frame 4
  // Rewritten each frame, the file ends holding the last present reached; if none is reached it is
  // never written, the read below fails and presents stays 0.
  run.each_frame = [&](int present) { std::ofstream(shown) << present; };
  run.exit_status = 1;
  run.error_output = &errors;
  EXPECT_TRUE(run.Play());
  int presents = 0;
  std::ifstream(shown) >> presents;
  std::filesystem::remove_all(folder);
  EXPECT_EQ(presents, c.presents_before);
  // The only newline is the last character, so the output is one line; empty output also passes
  // here, since both sides are then npos, and the next check rules it out.
  EXPECT_EQ(errors.find('\n'), errors.size() - 1) << errors;
  EXPECT_NE(errors.find(std::string("\"bilder/") + c.file + "\""), std::string::npos) << errors;
}

INSTANTIATE_TEST_SUITE_P(Pictures, UnreadablePicture,
                         ::testing::Values(BrokenPicture{"MissingBackground", "bg.png", true, 0},
                                           BrokenPicture{"MissingPlayer", "spieler.png", true, 0},
                                           BrokenPicture{"MissingBullet", "bullet.png", true, 3},
                                           BrokenPicture{"BadBullet", "bullet.png", false, 3}),
                         testing_support::NamedByItsName());

}  // namespace
