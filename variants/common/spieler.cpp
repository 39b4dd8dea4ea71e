/*
 * Builds the shared player: it starts at (512, 684) under the free start form, otherwise at the
 * origin, with its own picture.
 */
#include "variants/common/spieler.h"

#include "variants/common/forms.h"
#include "variants/common/pictures.h"

namespace variants {

namespace {
bool Free() { return kForms.player_start == PlayerStart::kFree; }
}  // namespace

tspieler::tspieler() : x(Free() ? 512.0f : 0.0f), y(Free() ? 684.0f : 0.0f), image(LoadPicture("spieler.png")) {}

}  // namespace variants
