/*
 * Checks how the engine reports contacts between trigger areas. The fixture puts a recording
 * behaviour on a tip beside a row of dots; each test moves the tip, steps a frame and compares the
 * names recorded with the dots on its path. Since contacts are found along the path between two
 * frames, the position at the previous step matters as much as the new one. Handlers that disable
 * or destroy areas in mid-frame are covered too. The last test calls the shape functions directly,
 * without a runtime.
 */
#include <gtest/gtest.h>

#include "detail/contact_system.hpp"
#include "platform/collider.hpp"
#include "platform/runtime.hpp"
#include "support/engine_fixture.hpp"

namespace {

using engine::CircleCollider;
using engine::GameObject;
using engine::Runtime;

// Notes the other side's name before running the extra handler, so a contact whose handler
// destroys or disables something is itself still in the list.
struct Recorder : engine::Behaviour {
  std::vector<std::string> seen;
  // Optional reaction set by a test; it is checked before the call because calling an empty
  // std::function throws.
  std::function<void(engine::Collider&)> also;
  void onContact(engine::Collider& other) override {
    seen.push_back(other.gameObject().name());
    if (also) also(other);
  }
};

class Contacts : public ::testing::Test {
 protected:
  // A tip at (-1, 0) and twenty dots along the x axis, 0.2 apart.
  void SetUp() override {
    engine.load([](Runtime& r) {
      GameObject& tip = r.createObject("tip");
      tip.setLocalPosition({-1, 0, 0});
      tip.add<CircleCollider>().radius = 0.05f;
      tip.add<Recorder>();
      GameObject& row = r.createObject("row");
      // Tip and dot touch when their centres are 0.1 apart (0.05 + 0.05). With dots 0.2 apart, a
      // tip centred on one is clear of its neighbours.
      for (int i = 0; i < 20; ++i) {
        GameObject& dot = r.createObject("dot" + std::to_string(i), &row);
        dot.setLocalPosition({0.2f * static_cast<float>(i), 0, 0});
        dot.add<CircleCollider>().radius = 0.05f;
      }
    });
    // Settles the tip at x = -1, clear of all dots, so that the first move of each test is swept
    // from there.
    rt().step();
  }
  Runtime& rt() { return *engine.runtime; }
  GameObject& tip() { return *rt().findObject("tip"); }
  Recorder& recorder() { return *tip().get<Recorder>(); }
  CircleCollider& dot(int i) {
    return *rt().findObject("dot" + std::to_string(i))->get<CircleCollider>();
  }
  // Both ends are included: dots(0, 3) gives dot0 to dot3, and dots(0, 0) a single name.
  static std::vector<std::string> dots(int from, int to) {
    std::vector<std::string> out;
    for (int i = from; i <= to; ++i) out.push_back("dot" + std::to_string(i));
    return out;
  }
  testing_support::Engine engine;
};

// The tip jumps from -1 to 5, beyond the last dot at 3.8, so a check of the end position alone
// would find nothing.
TEST_F(Contacts, FastStrokeReportsEveryDotInPathOrderInOneFrame) {
  tip().setLocalPosition({5, 0, 0});
  rt().step();
  EXPECT_EQ(recorder().seen, dots(0, 19));
  recorder().seen.clear();
  tip().setLocalPosition({-1, 0, 0});  // the way back crosses them again, in reverse
  rt().step();
  ASSERT_EQ(recorder().seen.size(), 20u);
  EXPECT_EQ(recorder().seen.front(), "dot19");
}

// The stroke ends at 1.5, which reaches dot7 at 1.4 but not dot8 at 1.6. Dot6 goes off while the
// frame's contacts are being delivered, so the enabled state has to be checked again before each
// report.
TEST_F(Contacts, DisabledDotsAreSkippedEvenWhenDisabledByAnEarlierHandler) {
  dot(2).setEnabled(false);
  recorder().also = [this](engine::Collider& other) {
    if (other.gameObject().name() == "dot4") dot(6).setEnabled(false);
  };
  tip().setLocalPosition({1.5f, 0, 0});
  rt().step();
  EXPECT_EQ(recorder().seen,
            (std::vector<std::string>{"dot0", "dot1", "dot3", "dot4", "dot5", "dot7"}));
}

TEST_F(Contacts, AreasWaitingForTheirDeferredDestroyReportNoMore) {
  // A handler destroys the row of dots at dot3 and, in a second stroke, the tip itself: both
  // go only at the end of the frame, yet neither reports another contact in it.
  recorder().also = [this](engine::Collider& other) {
    // Destroying the parent counts for its children as well: dot4 to dot7 lie on the path and
    // still exist, but stay silent.
    if (other.gameObject().name() == "dot3") rt().destroy(*rt().findObject("row"));
  };
  tip().setLocalPosition({1.5f, 0, 0});
  rt().step();
  EXPECT_EQ(recorder().seen, dots(0, 3));
}

TEST_F(Contacts, AnAreaWhoseOwnObjectAwaitsItsDestroyReportsNoMore) {
  // Kept outside the Recorder, which is gone along with the tip by the time the result is
  // compared.
  std::vector<std::string> heard;
  recorder().also = [&](engine::Collider& other) {
    heard.push_back(other.gameObject().name());
    rt().destroy(tip());
  };
  tip().setLocalPosition({1.5f, 0, 0});
  rt().step();
  EXPECT_EQ(heard, dots(0, 0));
}

TEST_F(Contacts, EnterOncePerOverlapAndAgainAfterLeaving) {
  tip().setLocalPosition({0.01f, 0, 0});
  rt().advanceFrames(5);
  tip().setLocalPosition({0.02f, 0, 0});  // moving inside the same dot
  rt().step();
  EXPECT_EQ(recorder().seen, dots(0, 0));
  // One unit away is far beyond the 0.1 contact distance, so the overlap ends and the return
  // counts as a new one.
  tip().setLocalPosition({0, 1, 0});
  rt().step();
  tip().setLocalPosition({0, 0, 0});
  rt().step();
  EXPECT_EQ(recorder().seen, (std::vector<std::string>{"dot0", "dot0"}));
}

TEST_F(Contacts, ColliderEnabledOrActivatedWhileOverlappingReportsNextFrame) {
  tip().setLocalPosition({0, 0, 0});
  rt().step();
  dot(0).setEnabled(false);
  // A frame must pass with the dot disabled for the overlap to be forgotten; enabling it again
  // then reports on the next step, not at once.
  rt().step();
  dot(0).setEnabled(true);
  EXPECT_EQ(recorder().seen, dots(0, 0));
  rt().step();
  EXPECT_EQ(recorder().seen, (std::vector<std::string>{"dot0", "dot0"}));
  // Holds the object directly because dot(0) looks it up by name, and that lookup does not find
  // inactive objects.
  GameObject& first = dot(0).gameObject();
  first.setActive(false);
  rt().step();
  first.setActive(true);
  rt().step();
  EXPECT_EQ(recorder().seen.size(), 3u);
}

TEST_F(Contacts, BothSidesHearTheContactAndNonTriggersNone) {
  GameObject& dotObject = dot(0).gameObject();
  Recorder& dotRecorder = dotObject.add<Recorder>();
  // The tip stops right on dot1, so its absence from the list is due to the trigger flag and not
  // to distance.
  dot(1).trigger = false;
  tip().setLocalPosition({0.2f, 0, 0});
  rt().step();
  EXPECT_EQ(dotRecorder.seen, (std::vector<std::string>{"tip"}));
  EXPECT_EQ(recorder().seen, dots(0, 0));
}

// sweptEntry gives the fraction of the move at which the shapes first meet, or a negative number
// if they don't. The circle touches the box with its centre at x = -1, after 1 of 4 units: 0.25.
TEST(SweptShapes, BoxesAndCirclesMeetAlongThePath) {
  engine::WorldShape circle{{-2, 0}, true, 0.5f, {}};
  engine::WorldShape circleEnd{{2, 0}, true, 0.5f, {}};
  engine::WorldShape box{{0, 0}, false, 0, {0.5f, 0.5f}};
  EXPECT_NEAR(engine::sweptEntry(circle, circleEnd, box, box), 0.25f, 1e-5);
  // Passing a box's corner diagonally, just outside the rounded corner: no contact.
  engine::WorldShape a{{0, 1.4f}, true, 0.2f, {}}, b{{1.4f, 0}, true, 0.2f, {}};
  // The path x + y = 1.4 passes the corner (0.5, 0.5) at 0.4 / √2 ≈ 0.283, more than the radius
  // 0.2. A box simply grown by 0.2 on each side would be touched at (0.7, 0.7).
  EXPECT_LT(engine::sweptEntry(a, b, box, box), 0);
  engine::WorldShape boxA{{-3, 0.9f}, false, 0, {0.5f, 0.5f}},
      boxB{{3, 0.9f}, false, 0, {0.5f, 0.5f}};
  // The boxes overlap in height, as 0.9 is less than 0.5 + 0.5, and meet when the moving centre
  // reaches x = -1, 2 units into 6.
  EXPECT_NEAR(engine::sweptEntry(boxA, boxB, box, box), 2.0f / 6.0f, 1e-5);
  // From the corner (0.5, 0.5) to the circle's centre is about 0.566 here, within the radius 0.6,
  // and about 0.707 in the next line, beyond it.
  EXPECT_TRUE(engine::overlaps(box, engine::WorldShape{{0.9f, 0.9f}, true, 0.6f, {}}));
  EXPECT_FALSE(engine::overlaps(box, engine::WorldShape{{1.0f, 1.0f}, true, 0.6f, {}}));
}

}  // namespace
