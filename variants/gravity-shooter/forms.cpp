// The gravity shooter's forms of the shared object routines.
#include "variants/common/forms.h"

namespace variants {
namespace {
constexpr Forms kGravityShooterForms{
    .pictures = PictureSource::kFile,
    .ball_place = BallPlace::kBand,
    .ball_drawing = BallDrawing::kBare,
    .player_start = PlayerStart::kStandard,
    .enemy_fields = EnemyFields::kPull,
    .enemy_force = 100,
    .bullet_drawing = BulletDrawing::kBare,
};
}  // namespace
const Forms& kForms = kGravityShooterForms;
}  // namespace variants
