// Enemy and player construction: the enemy's field sets and its two creates,
// the player's two starts, and where every type takes its picture from.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/platform.h"
#include "tests/variants/common/test_program.h"
#include "variants/common/bullet.h"
#include "variants/common/extra.h"
#include "variants/common/gegner.h"
#include "variants/common/lists.h"
#include "variants/common/pictures.h"
#include "variants/common/spieler.h"

namespace {

using namespace platform;
using variants::EnemyFields;
using variants::PictureSource;
using variants::PlayerStart;
using variants::tgegner;
using variants::tspieler;
using variants_testing::forms;

using ConstructionTest = variants_testing::VariantTypesTest;

// Under the pull set the int create turns each argument into a float, leaves dist at 0, takes
// forms.enemy_force as force and lists the enemy.
TEST_F(ConstructionTest, IntCreateGivesFloatsAndKeepsTheStartForce) {
  forms.enemy_fields = EnemyFields::kPull;
  forms.enemy_force = 100;
  const Ref<tgegner> e = tgegner::create(150, 300, 1, 0);
  EXPECT_EQ(e->x, 150.0f);
  EXPECT_EQ(e->y, 300.0f);
  EXPECT_EQ(e->spx, 1.0f);
  EXPECT_EQ(e->spy, 0.0f);
  EXPECT_EQ(e->dist, 0.0f);
  EXPECT_EQ(e->force, 100.0f);
  EXPECT_TRUE(variants::gegnerlist->Contains(e.get()));
}

// Under either field set the float create's fifth argument becomes the force.
TEST_F(ConstructionTest, FloatCreateSetsTheForceAndLeavesDistAt0) {
  for (EnemyFields fields : {EnemyFields::kPull, EnemyFields::kCharged}) {
    forms.enemy_fields = fields;
    const Ref<tgegner> e = tgegner::create(900.0f, 12.5f, -1.0f, 0.0f, 6.5f);
    EXPECT_EQ(e->x, 900.0f);
    EXPECT_EQ(e->y, 12.5f);
    EXPECT_EQ(e->spx, -1.0f);
    EXPECT_EQ(e->spy, 0.0f);
    EXPECT_EQ(e->force, 6.5f);
    EXPECT_EQ(e->dist, 0.0f);
    EXPECT_EQ(e->image->source, "bilder/gegner.png");
  }
}

// Under the pull set a default enemy's force follows forms.enemy_force, 100 and then 0.
TEST_F(ConstructionTest, StartForceByFieldSet) {
  forms.enemy_force = 100;
  forms.enemy_fields = EnemyFields::kPull;
  EXPECT_EQ(New<tgegner>()->force, 100.0f);
  forms.enemy_force = 0;
  EXPECT_EQ(New<tgegner>()->force, 0.0f);
}

// The charge is drawn inside create, after the caller has drawn the place
// that it passes.
TEST_F(ConstructionTest, ChargeIsDrawnAfterCreatesArguments) {
  forms.enemy_fields = EnemyFields::kCharged;
  // For seeds 1 to 20 the first draw is the place passed to create and the second, 0..1, is the
  // charge, so reseeding and calling create with Rand as an argument must give both back.
  for (unsigned seed = 1; seed <= 20; ++seed) {
    SeedRnd(static_cast<int>(seed));
    const int place = Rand(0, 768);
    const int charge = Rand(0, 1);
    SeedRnd(static_cast<int>(seed));
    const Ref<tgegner> e = tgegner::create(0.0f, static_cast<float>(Rand(0, 768)), 1.0f, 0.0f, 1.0f);
    EXPECT_EQ(e->y, static_cast<float>(place));
    EXPECT_EQ(e->charge, charge);
  }
}

TEST_F(ConstructionTest, ChargedEnemiesComeInBothColoursAboutEqually) {
  forms.enemy_fields = EnemyFields::kCharged;
  int black = 0;
  for (int i = 0; i < 2000; ++i) {
    const int charge = New<tgegner>()->charge;
    ASSERT_TRUE(charge == 0 || charge == 1);
    black += charge;
  }
  // Out of 2000 enemies the count with charge 1 must lie between 900 and 1100, around the even
  // split of 1000.
  EXPECT_GT(black, 900);
  EXPECT_LT(black, 1100);
}

// Under the pull and plain sets the generator is left where it was and charge stays 0.
TEST_F(ConstructionTest, OnlyAChargedEnemyDrawsARandomNumber) {
  for (EnemyFields fields : {EnemyFields::kPull, EnemyFields::kPlain}) {
    forms.enemy_fields = fields;
    SeedRnd(5);
    const int next = Rand(0, 1000);
    SeedRnd(5);
    const Ref<tgegner> e = New<tgegner>();
    EXPECT_EQ(Rand(0, 1000), next);
    EXPECT_EQ(e->charge, 0);
  }
}

TEST_F(ConstructionTest, PlayerStartsByForm) {
  struct Case {
    PlayerStart start;
    float x, y;
  };
  // kStandard starts at (0, 0) and kFree at (512, 684); both start at rot -90 with no spin, no
  // fire count and the same boost.
  for (const Case& c : {Case{PlayerStart::kStandard, 0, 0}, Case{PlayerStart::kFree, 512, 684}}) {
    SCOPED_TRACE(c.x);
    forms.player_start = c.start;
    const Ref<tspieler> p = New<tspieler>();
    EXPECT_EQ(p->x, c.x);
    EXPECT_EQ(p->y, c.y);
    EXPECT_EQ(p->boost, 9.802403450012207f);
    // Comparing after widening to double pins the stored float to exactly 9.802403450012207.
    EXPECT_EQ(static_cast<double>(p->boost), 9.802403450012207);
    EXPECT_EQ(p->rot, -90.0f);
    EXPECT_EQ(p->spin, 0.0f);
    EXPECT_EQ(p->firecount, 0);
    EXPECT_EQ(p->image->source, "bilder/spieler.png");
  }
}

TEST_F(ConstructionTest, BuiltInPicturesComeFromTheRegisteredFiles) {
  forms.pictures = PictureSource::kBuiltIn;
  // Built-in pictures name their file behind an incbin:: prefix.
  EXPECT_EQ(New<tspieler>()->image->source, "incbin::bilder/spieler.png");
  EXPECT_EQ(New<tgegner>()->image->source, "incbin::bilder/gegner.png");
  EXPECT_EQ(New<variants::textra>()->image->source, "incbin::bilder/extra.png");
}

TEST_F(ConstructionTest, EveryObjectLoadsItsOwnPicture) {
  const Ref<tgegner> a = New<tgegner>();
  const Ref<tgegner> b = New<tgegner>();
  // Two enemies hold different image objects, so each create loads its own.
  EXPECT_NE(a->image.get(), b->image.get());
}

// A picture file that is missing stops the program at the load that needs
// it, with the platform's one-line message and status 1.
TEST_F(ConstructionTest, MissingPictureFileStopsTheProgram) {
  // The threadsafe style runs each death test in a child that re-executes the test binary, so the
  // chdir below happens only in that child.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // A folder with no bilder subfolder, so every relative picture path fails to load there.
  const std::filesystem::path empty = std::filesystem::temp_directory_path() / "kelvarion-no-pictures";
  std::filesystem::create_directories(empty);
  struct Case {
    const char* file;
    void (*load)();
  };
  const Case cases[] = {
      {"bullet.png", [] { variants::tbullet::create(512, 384, 0); }},
      {"gegner.png", [] { tgegner::create(150, 300, 1, 0); }},
      {"spieler.png", [] { New<tspieler>(); }},
      {"extra.png", [] { variants::textra::create(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // If chdir fails the child aborts instead of exiting with 1, so the case fails rather than
    // loading from the wrong folder.
    EXPECT_EXIT(
        {
          if (chdir(empty.c_str()) != 0) std::abort();
          c.load();
        },
        ::testing::ExitedWithCode(1),
        std::string("^kelvarion: cannot load picture \"bilder/") + c.file + "\": [^\n]*\n$");
  }
}

}  // namespace
