/*
 * Each draw steps a 64-bit state and scrambles it. range() folds draws onto an interval and may
 * take several, so one call can advance the state more than once.
 */
#include "platform/services/random.hpp"

namespace engine {

std::uint64_t Random::next() {
  std::uint64_t z = (state_ += 0x9e3779b97f4a7c15u);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
  return z ^ (z >> 31);
}

int Random::range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Widened first, since the difference of two ints can overflow int.
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) -
                                               static_cast<std::int64_t>(minInclusive));
  // Draws below `threshold` would favour the low residues; 2^64 mod span of them are dropped.
  const std::uint64_t threshold = -span % span;
  // With a span of 6 the threshold is 4, so draws 0 to 3 are redrawn.
  std::uint64_t draw = next();
  while (draw < threshold) draw = next();
  return static_cast<int>(static_cast<std::int64_t>(minInclusive) +
                          static_cast<std::int64_t>(draw % span));
}

}  // namespace engine
