/*
 * Checks that a log keeps what is written in order, copies it to standard error while echo is on,
 * and hands its lines over once through takeLines().
 */
#include "platform/log.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

TEST(LogTest, EchoesEachLineToStandardErrorUnlessSilenced) {
  engine::Log log;
  testing::internal::CaptureStderr();
  log.write("first");
  log.write("");
  log.setEcho(false);
  log.write("quiet");
  // Echo is on from the start, and the empty write still gives its own newline.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "first\n\n");
  EXPECT_EQ(log.lines(), (Lines{"first", "", "quiet"}));
}

TEST(LogTest, TakeReturnsOnlyTheLinesSinceTheLastTake) {
  engine::Log log;
  log.setEcho(false);
  log.write("a");
  log.write("b");
  EXPECT_EQ(log.takeLines(), (Lines{"a", "b"}));
  EXPECT_TRUE(log.lines().empty());
  log.write("c");
  EXPECT_EQ(log.lines(), (Lines{"c"}));
  EXPECT_EQ(log.takeLines(), (Lines{"c"}));
  EXPECT_TRUE(log.takeLines().empty());
}

}  // namespace
