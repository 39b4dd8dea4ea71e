// The forms of the shared object routines that differ between the variant
// programs, as data. Each program's forms.cpp defines kForms, its own set of
// forms; the shared routines read it, and nothing else chooses a form.
#pragma once

namespace variants {

enum class PictureSource {
  kFile,     // "bilder/<name>", read relative to the working directory
  kBuiltIn,  // "incbin::bilder/<name>", registered by the program at start-up
};

enum class BallPlace {
  kBand,    // x 250 to 800, y 100 to 668
  kScreen,  // x 50 to 974, y 50 to 718
};

enum class BallDrawing {
  kBare,       // rotation 0, then the picture
  kFullAlpha,  // alpha 1 first
  kWhite,      // colour white and alpha 1 first
};

enum class PlayerStart {
  kStandard,  // at (0, 0)
  kFree,      // at (512, 684)
};

enum class EnemyFields {
  kPull,     // dist and force, force starting at enemy_force
  kCharged,  // dist and force (0), and a random charge drawn when it is made
  kPlain,    // a position and a step only
};

enum class BulletDrawing {
  kNone,       // the program has no bullets and does not link them
  kBare,       // the bullet sets only its rotation
  kFullAlpha,  // alpha 1 first
};

struct Forms {
  PictureSource pictures;
  BallPlace ball_place;
  BallDrawing ball_drawing;
  PlayerStart player_start;
  EnemyFields enemy_fields;
  float enemy_force;  // the force of a new pull enemy
  BulletDrawing bullet_drawing;
};

// The program's own forms; which tgegner::create it uses (float or int) is the
// one its main calls.
extern const Forms& kForms;

}  // namespace variants
