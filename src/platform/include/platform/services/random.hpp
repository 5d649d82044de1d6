#pragma once
// Seeded pseudo-random numbers that come out the same on every compiler and standard library:
// a splitmix64 generator, mapped onto ranges by rejection so every value is equally likely.

#include <cstdint>

namespace engine {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) : state_(seed) {}

  // The next 64 raw bits.
  std::uint64_t next();
  // A value in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int range(int minInclusive, int maxExclusive);
  // The whole state: a generator made with it draws what this one will draw next.
  std::uint64_t state() const { return state_; }

 private:
  std::uint64_t state_;
};

}  // namespace engine
