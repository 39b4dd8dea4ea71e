// The magnet switch's forms of the shared object routines: built-in
// pictures, balls anywhere on the screen drawn white, charged enemies.
#include "variants/common/forms.h"

namespace variants {
namespace {
constexpr Forms kMagnetSwitchForms{
    .pictures = PictureSource::kBuiltIn,
    .ball_place = BallPlace::kScreen,
    .ball_drawing = BallDrawing::kWhite,
    .player_start = PlayerStart::kStandard,
    .enemy_fields = EnemyFields::kCharged,
    .enemy_force = 0,
    .bullet_drawing = BulletDrawing::kNone,
};
}  // namespace
const Forms& kForms = kMagnetSwitchForms;
}  // namespace variants
