#include "variants/common/gegner.h"

#include "variants/common/forms.h"
#include "variants/common/lists.h"
#include "variants/common/pictures.h"

namespace variants {

using namespace platform;

// The charge is the only random draw of an enemy; a create's caller has
// evaluated the create's arguments before it.
tgegner::tgegner()
    : force(kForms.enemy_fields == EnemyFields::kPull ? kForms.enemy_force : 0.0f),
      charge(kForms.enemy_fields == EnemyFields::kCharged ? Rand(0, 1) : 0),
      image(LoadPicture("gegner.png")) {}

Ref<tgegner> tgegner::create(float x, float y, float spx, float spy, float force) {
  Ref<tgegner> e = New<tgegner>();
  e->x = x;
  e->y = y;
  e->spx = spx;
  e->spy = spy;
  e->force = force;
  ListAddLast(gegnerlist, e);
  return e;
}

Ref<tgegner> tgegner::create(int x, int y, int spx, int spy) {
  Ref<tgegner> e = New<tgegner>();
  e->x = static_cast<float>(x);
  e->y = static_cast<float>(y);
  e->spx = static_cast<float>(spx);
  e->spy = static_cast<float>(spy);
  ListAddLast(gegnerlist, e);
  return e;
}

}  // namespace variants
