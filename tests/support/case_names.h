// Names for the cases of a parameterised suite. GoogleTest takes only letters,
// digits and underscores in a case's name, and without a name generator it
// numbers the cases, which says nothing and shifts when a case is added.
#pragma once

#include <string>
#include <string_view>

namespace testing_support {

// A description made a test name: its words joined, each begun with a
// capital, everything but letters and digits dropped. "a bus at its usual
// place" is "ABusAtItsUsualPlace", "magnet-switch/bg.png" is
// "MagnetSwitchBgPng"; a name already fit stays as it is.
std::string TestName(std::string_view description);

// The name generator of a suite whose case describes itself in its field
// `name`: INSTANTIATE_TEST_SUITE_P(Prefix, Suite, Values(...), NamedByItsName()).
struct NamedByItsName {
  template <class Info>
  std::string operator()(const Info& info) const {
    return TestName(info.param.name);
  }
};

}  // namespace testing_support
