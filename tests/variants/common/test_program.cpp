/*
 * Supplies the program side that the shared variant types are linked against in tests: a mutable
 * forms set that variants::kForms refers to, and empty player and enemy updates. SetUp resets the
 * forms, prepares the world, registers the magnet switch's embedded pictures and gives each test
 * its own bullet list.
 */
#include "tests/variants/common/test_program.h"

#include "assets/magnet_switch_pictures.h"
#include "platform/platform.h"
#include "variants/common/bullet.h"
#include "variants/common/gegner.h"
#include "variants/common/spieler.h"

namespace variants_testing {

using variants::Forms;

namespace {
constexpr Forms kStartForms{
    .pictures = variants::PictureSource::kFile,
    .ball_place = variants::BallPlace::kBand,
    .ball_drawing = variants::BallDrawing::kFullAlpha,
    .player_start = variants::PlayerStart::kStandard,
    .enemy_fields = variants::EnemyFields::kPull,
    .enemy_force = 0,
    .bullet_drawing = variants::BulletDrawing::kFullAlpha,
};
}  // namespace

Forms forms = kStartForms;

void VariantTypesTest::SetUp() {
  // Reset first, so forms changed by an earlier test don't carry over.
  forms = kStartForms;
  VariantWorld::SetUp();
  for (const assets::EmbeddedFile& p : assets::kMagnetSwitchPictures) platform::IncbinAdd(p.name, p.data, p.size);
  // A fresh list each test, so no bullets from earlier tests remain.
  variants::bulletlist = platform::New<platform::TList>();
}

}  // namespace variants_testing

// The program's part: its forms, and updates that the shared types never call.
const variants::Forms& variants::kForms = variants_testing::forms;
void variants::tspieler::update() {}
void variants::tgegner::update() {}
