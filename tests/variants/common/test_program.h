// The program the shared variant types are tested in: forms that each test
// sets, in the world of support/variant_world.h with a bullet list and the
// magnet switch's built-in pictures registered.
#pragma once

#include "tests/variants/support/variant_world.h"
#include "variants/common/forms.h"

namespace variants_testing {

// The forms the shared types read (kForms). Every test starts from the bomb
// shooter's set.
extern variants::Forms forms;

class VariantTypesTest : public VariantWorld {
 protected:
  void SetUp() override;
};

}  // namespace variants_testing
