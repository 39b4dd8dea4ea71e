/*
 * Defines the three shared object lists; the bomb shooter's main assigns each one with
 * New<TList>() before any frame runs.
 */
#include "variants/common/lists.h"

#include "common/load_time_values.h"

namespace variants {

platform::Ref<platform::TList> list;
platform::Ref<platform::TList> gegnerlist;
platform::Ref<platform::TList> extralist;

namespace {
const common::LoadTimeValues kLoadTime(list, gegnerlist, extralist);
}  // namespace

}  // namespace variants
