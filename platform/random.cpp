// SeedRnd, Rand and the generator behind them; Sin, Cos and Sqr.
#include "platform/random.h"

#include <cmath>
#include <numbers>

#include "platform/platform.h"
#include "platform/platform_state.h"

namespace platform {

void Random::Seed(std::int64_t seed) {
  // splitmix64 spreads small or similar seeds over the whole state; the state
  // of xorshift must never be zero.
  std::uint64_t z = static_cast<std::uint64_t>(seed) + 0x9e3779b97f4a7c15ull;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  z ^= z >> 31;
  state_ = z ? z : 0x9e3779b97f4a7c15ull;
}

std::uint32_t Random::Next() {
  state_ ^= state_ >> 12;
  state_ ^= state_ << 25;
  state_ ^= state_ >> 27;
  return static_cast<std::uint32_t>((state_ * 0x2545f4914f6cdd1dull) >> 32);
}

int Random::Between(int min_value, int max_value) {
  if (max_value < min_value) std::swap(min_value, max_value);
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max_value) - min_value) + 1;
  const std::uint64_t offset = (static_cast<std::uint64_t>(Next()) * span) >> 32;
  return static_cast<int>(static_cast<std::int64_t>(min_value) + static_cast<std::int64_t>(offset));
}

void SeedRnd(int seed) { State().random.Seed(seed); }
int Rand(int min_value, int max_value) { return State().random.Between(min_value, max_value); }

double Sin(double degrees) { return std::sin(degrees * (std::numbers::pi / 180.0)); }
double Cos(double degrees) { return std::cos(degrees * (std::numbers::pi / 180.0)); }
double Sqr(double value) { return std::sqrt(value); }

}  // namespace platform
