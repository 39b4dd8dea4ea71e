// The free shooter's forms of the shared object routines: those of the
// gravity shooter but for the ship's start and the plain enemy.
#include "variants/common/forms.h"

namespace variants {
namespace {
constexpr Forms kFreeShooterForms{
    .pictures = PictureSource::kFile,
    .ball_place = BallPlace::kBand,
    .ball_drawing = BallDrawing::kBare,
    .player_start = PlayerStart::kFree,
    .enemy_fields = EnemyFields::kPlain,
    .enemy_force = 0,
    .bullet_drawing = BulletDrawing::kBare,
};
}  // namespace
const Forms& kForms = kFreeShooterForms;
}  // namespace variants
