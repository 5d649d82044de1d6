/*
 * These tests pin down a seeded random generator: first its raw 64-bit stream, then its mapping
 * onto integer ranges, where the minimum can be drawn and the maximum cannot. Fixed seeds make the
 * results repeatable, including those of the statistical check.
 */
#include "platform/services/random.hpp"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <vector>

namespace {

// Published splitmix64 outputs for seed 1234567: the raw stream is the same everywhere.
TEST(RandomTest, RawStreamMatchesTheReferenceGenerator) {
  engine::Random random(1234567);
  const std::vector<std::uint64_t> expected{6457827717110365317u, 3203168211198807973u,
                                            9817491932198370423u, 4593380528125082431u,
                                            16408922859458223821u};
  for (std::uint64_t value : expected) EXPECT_EQ(random.next(), value);
}

// Pinned draws: a change to the mapping onto ranges would change every game's random choices.
TEST(RandomTest, RangesArePinnedForAGivenSeed) {
  struct Case {
    std::uint64_t seed;
    int min, max;
    std::vector<int> draws;
  };
  // The last case spans nearly all of int: INT_MAX - INT_MIN is 4294967295, which overflows int,
  // so the width has to be worked out in a wider or unsigned type.
  const std::vector<Case> cases{
      {1, 0, 10, {5, 9, 0, 5, 1, 8, 5, 3, 0, 0, 7, 0}},
      {42, -5, 5, {-2, -4, 3, -1, -5, -3, 0, 3, 0, -1, 2, 1}},
      {7, INT_MIN, INT_MAX, {1023274939, 2022220531, 558459523, 2088310075}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seed);
    engine::Random random(c.seed);
    std::vector<int> draws;
    for (std::size_t i = 0; i < c.draws.size(); ++i) draws.push_back(random.range(c.min, c.max));
    EXPECT_EQ(draws, c.draws);
  }
}

TEST(RandomTest, EmptyAndSingleValueRangesGiveTheirMinimum) {
  struct Case {
    int min, max;
  };
  // Since the maximum is left out, {7, 8} holds just 7 and {3, 3} holds nothing. Reversed bounds
  // such as {5, 2} count as empty too, and give 5.
  for (const Case c : {Case{0, 0}, Case{3, 3}, Case{5, 2}, Case{INT_MAX, INT_MIN}, Case{7, 8},
                       Case{-1, 0}, Case{INT_MIN, INT_MIN + 1}}) {
    SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
    engine::Random random(9);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(random.range(c.min, c.max), c.min);
  }
}

TEST(RandomTest, DrawsStayInRangeAndFillItEvenly) {
  engine::Random random(2024);
  constexpr int kBuckets = 6;
  constexpr int kDraws = 60000;
  std::array<int, kBuckets> histogram{};
  for (int i = 0; i < kDraws; ++i) {
    const int value = random.range(-3, 3);
    // These two checks stop the test at once, because a value out of range would index outside the
    // histogram below.
    ASSERT_GE(value, -3);
    ASSERT_LT(value, 3);
    // Shifts -3..2 to 0..5, one bucket for each possible value.
    const int bucket = value + 3;
    ++histogram[static_cast<std::size_t>(bucket)];
  }
  // About 91 is one standard deviation of a bucket; 500 is over five.
  constexpr int kExpected = kDraws / kBuckets;
  // 60000 draws over 6 buckets make 10000 each, so counts from 9500 to 10500 pass.
  for (int count : histogram) EXPECT_NEAR(count, kExpected, 500);
}

TEST(RandomTest, SeedsGiveTheirOwnStreams) {
  engine::Random a(1), b(1), c(2);
  std::vector<int> fromA, fromB, fromC;
  // The draws are interleaved, so two generators sharing hidden state would make the streams of a
  // and b differ.
  for (int i = 0; i < 16; ++i) {
    fromA.push_back(a.range(0, 1000));
    fromB.push_back(b.range(0, 1000));
    fromC.push_back(c.range(0, 1000));
  }
  EXPECT_EQ(fromA, fromB);
  EXPECT_NE(fromA, fromC);
}

}  // namespace
