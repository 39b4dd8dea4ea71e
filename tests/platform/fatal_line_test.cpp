// The fatal line's numbers: decimal, every digit of the widest, and cut at
// the line's capacity like any other text.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "platform/fatal_exit.h"

namespace {

TEST(FatalLineTest, AppendsUnsignedNumbersInDecimal) {
  struct Case {
    std::uint64_t number;
    const char* text;
  };
  const Case cases[] = {
      {0, "0"},
      {7, "7"},
      {10, "10"},
      {4096, "4096"},
      {std::numeric_limits<std::uint64_t>::max(), "18446744073709551615"},
  };
  for (const Case& c : cases) {
    // A fresh line for each case, so no text carries over between cases.
    platform::FatalLine line;
    line << "limited to " << c.number << " MiB";
    EXPECT_EQ(line.Finished(), std::string("limited to ") + c.text + " MiB\n") << c.number;
  }
}

TEST(FatalLineTest, TakesAnyUnsignedWidth) {
  const unsigned char request = 8;
  platform::FatalLine line;
  // Each number has a different unsigned width: unsigned int, std::uint16_t and std::size_t.
  line << "(request " << unsigned{request} << ") " << std::uint16_t{65535} << " " << std::size_t{12};
  EXPECT_EQ(line.Finished(), "(request 8) 65535 12\n");
}

TEST(FatalLineTest, CutsANumberAtTheCapacity) {
  platform::FatalLine line;
  // 8188 x's leave room for three of the six digits before 8191 characters; Finished adds the
  // newline to make 8192, so the number is cut to 123 like any other text.
  line << std::string(8191 - 3, 'x') << 123456u;
  const std::string_view finished = line.Finished();
  ASSERT_EQ(finished.size(), 8192u);
  EXPECT_EQ(finished.substr(8191 - 3), "123\n");
}

}  // namespace
