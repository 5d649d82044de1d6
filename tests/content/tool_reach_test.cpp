// The builder's reach check: a dot counts only where the tool's tip can go while the finger on
// its handle stays on the screen, on every phone shape at once, held in a right hand or,
// mirrored, in a left one.

#include "tool_reach.hpp"

#include <gtest/gtest.h>

#include "content_error.hpp"

namespace {

using makeover::content::checkToolReach;
using makeover::content::ContentError;
using makeover::content::Point;
using makeover::content::ToolReach;

// A tool whose tip lies up and to the left of its middle: held by the handle, the finger is
// 0.45 to the right of the tip and 0.9 below it (to the left, in a left hand).
ToolReach toolWithDot(Point dot) {
  return {"test.json: other.steps[0] (brush)",
          {-0.3, 0.6},
          {0, 0},
          0.05,
          {{0, 0}, 1},
          "dot",
          {dot},
          0.05};
}

TEST(ToolReach, TakesDotsTheTipReachesWithTheFingerOnEveryScreen) {
  for (Point dot : {Point{0, 0}, Point{2.3, 1}, Point{-2.3, 4.9}, Point{0, -4}}) {
    EXPECT_NO_THROW(checkToolReach(toolWithDot(dot))) << dot.x << ", " << dot.y;
  }
}

TEST(ToolReach, RefusesADotTheFingerWouldHaveToLeaveTheScreenFor) {
  struct Case {
    Point dot;
    const char* why;
  };
  const Case cases[] = {
      {{2.5, 0}, "the finger would be off the right edge"},
      {{-2.5, 0}, "a left hand's finger would be off the left edge"},
      // A tall phone shows more below, but the 9:16 phone does not.
      {{0, -4.2}, "the finger would be off the bottom of a 9:16 screen"},
      {{-3.4, 0}, "off the left edge even for the tip"},
  };
  for (const Case& c : cases) {
    try {
      checkToolReach(toolWithDot(c.dot));
      ADD_FAILURE() << c.why;
    } catch (const ContentError& e) {
      EXPECT_NE(std::string(e.what()).find("test.json: other.steps[0] (brush): the \"dot\" dot at"),
                std::string::npos)
          << e.what();
      EXPECT_NE(std::string(e.what()).find("beyond the reach of the tool's tip"), std::string::npos)
          << e.what();
    }
  }
}

TEST(ToolReach, CountsTheDotInTheModelsPose) {
  ToolReach zoomed = toolWithDot({1.0, 0});
  zoomed.pose = {{-3, -1.95}, 2.091};  // onto the right eye: the dot lands at x -0.9
  EXPECT_NO_THROW(checkToolReach(zoomed));
  zoomed.dots = {{2.6, 0}};  // lands at 2.44, beyond the finger's reach
  EXPECT_THROW(checkToolReach(zoomed), ContentError);
}

}  // namespace
