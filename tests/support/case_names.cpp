/*
 * Builds a GoogleTest case name by dropping every byte that is not a letter or digit and
 * capitalising the first character after each run of them.
 */
#include "tests/support/case_names.h"

#include <cctype>

namespace testing_support {

std::string TestName(std::string_view description) {
  std::string name;
  bool word_start = true;
  for (const char c : description) {
    // isalnum and toupper take an unsigned char value; a negative char would be out of their
    // range.
    const unsigned char u = static_cast<unsigned char>(c);
    if (!std::isalnum(u)) {
      word_start = true;
      continue;
    }
    name += word_start ? static_cast<char>(std::toupper(u)) : c;
    word_start = false;
  }
  return name;
}

}  // namespace testing_support
