// The magnet solo's forms of the shared object routines: file pictures, balls
// anywhere on the screen drawn white, enemies that only pull or push.
#include "variants/common/forms.h"

namespace variants {
namespace {
constexpr Forms kMagnetSoloForms{
    .pictures = PictureSource::kFile,
    .ball_place = BallPlace::kScreen,
    .ball_drawing = BallDrawing::kWhite,
    .player_start = PlayerStart::kStandard,
    .enemy_fields = EnemyFields::kPull,
    .enemy_force = 0,
    .bullet_drawing = BulletDrawing::kNone,
};
}  // namespace
const Forms& kForms = kMagnetSoloForms;
}  // namespace variants
