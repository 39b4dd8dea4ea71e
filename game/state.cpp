/*
 * Defines the shared game globals declared in state.h and gives them their start values, including
 * the seven object lists. It then passes every one of them to a single common::LoadTimeValues
 * object, which is built during static initialisation.
 */
#include "game/state.h"

#include "common/load_time_values.h"

namespace game {

int pause = -1;
int levelziel = 300;
float hard = 1.0f;
float combo = 0.0f;
int maxcombo = 0;
float maxscore = 0.0f;
float anzeigealpha = 1.0f;
int pol = 1;
float spielerx = 512.0f;
float spielery = 384.0f;
float spielerspx = 0.0f;
float spielerspy = 0.0f;
float spielerboomx = 0.0f;
float spielerboomy = 0.0f;
float stelle = 0.0f;
int farb = 0;

platform::Ref<platform::TList> gegnerlist;
platform::Ref<platform::TList> extralist;
platform::Ref<platform::TList> spielerlist;
platform::Ref<platform::TList> spielerfxlist;
platform::Ref<platform::TList> boomlist;
platform::Ref<platform::TList> typolist;
platform::Ref<platform::TList> pfeillist;

namespace {
// This object is defined after every value it names. Within one file, initialisation follows
// definition order, so each value is set before this object is constructed.
const common::LoadTimeValues kLoadTime(pause, levelziel, hard, combo, maxcombo, maxscore, anzeigealpha, pol, spielerx,
                                       spielery, spielerspx, spielerspy, spielerboomx, spielerboomy, stelle, farb,
                                       gegnerlist, extralist, spielerlist, spielerfxlist, boomlist, typolist,
                                       pfeillist);
}  // namespace

}  // namespace game
