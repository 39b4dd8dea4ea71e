// The random number generator behind SeedRnd and Rand: xorshift64*, with one
// fixed state before any seeding so unseeded programs repeat their sequence.
#pragma once

#include <cstdint>

namespace platform {

class Random {
 public:
  void Seed(std::int64_t seed);
  std::uint32_t Next();
  int Between(int min_value, int max_value);  // inclusive, either order

 private:
  std::uint64_t state_ = 0x9e3779b97f4a7c15ull;
};

}  // namespace platform
