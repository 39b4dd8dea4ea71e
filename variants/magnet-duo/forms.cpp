// The magnet duo's forms of the shared object routines: file pictures, balls
// anywhere on the screen drawn white, white and black enemies.
#include "variants/common/forms.h"

namespace variants {
namespace {
constexpr Forms kMagnetDuoForms{
    .pictures = PictureSource::kFile,
    .ball_place = BallPlace::kScreen,
    .ball_drawing = BallDrawing::kWhite,
    .player_start = PlayerStart::kStandard,
    .enemy_fields = EnemyFields::kCharged,
    .enemy_force = 0,
    .bullet_drawing = BulletDrawing::kNone,
};
}  // namespace
const Forms& kForms = kMagnetDuoForms;
}  // namespace variants
