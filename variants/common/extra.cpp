#include "variants/common/extra.h"

#include "variants/common/forms.h"
#include "variants/common/lists.h"
#include "variants/common/pictures.h"

namespace variants {

using namespace platform;

namespace {
bool Band() { return kForms.ball_place == BallPlace::kBand; }
}  // namespace

// x is declared, and so drawn, before y.
textra::textra()
    : x(Band() ? Rand(250, 800) : Rand(50, 974)),
      y(Band() ? Rand(100, 668) : Rand(50, 718)),
      image(LoadPicture("extra.png")) {}

Ref<textra> textra::create() {
  Ref<textra> ball = New<textra>();
  ListAddLast(extralist, ball);
  return ball;
}

// Colour and alpha that a form leaves unset are what the last drawing left.
void textra::update() {
  if (kForms.ball_drawing == BallDrawing::kWhite) SetColor(255, 255, 255);
  if (kForms.ball_drawing != BallDrawing::kBare) SetAlpha(1);
  SetRotation(0);
  DrawImage(image, static_cast<float>(x), static_cast<float>(y), 0);
}

}  // namespace variants
