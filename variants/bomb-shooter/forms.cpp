// The bomb shooter's forms of the shared object routines.
#include "variants/common/forms.h"

namespace variants {

namespace {
constexpr Forms kBombShooterForms{
    .pictures = PictureSource::kFile,
    .ball_place = BallPlace::kBand,
    .ball_drawing = BallDrawing::kFullAlpha,
    .player_start = PlayerStart::kStandard,
    .enemy_fields = EnemyFields::kPull,
    .enemy_force = 0,
    .bullet_drawing = BulletDrawing::kFullAlpha,
};
}  // namespace

const Forms& kForms = kBombShooterForms;

}  // namespace variants
