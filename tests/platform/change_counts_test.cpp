// The runtime's layout version and move count, which watchers trust to keep what they gathered,
// and the collider's live state kept by that version.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/collider.hpp"
#include "platform/runtime.hpp"
#include "platform/sprite_renderer.hpp"
#include "support/engine_fixture.hpp"

namespace {

using engine::CircleCollider;
using engine::GameObject;
using engine::Runtime;

// Has no hooks, so attaching or destroying it changes nothing except the set of components.
struct Quiet : engine::Behaviour {};

// Every test starts from the same three objects and looks them up by name again as needed, since a
// scene load replaces them.
class ChangeCounts : public ::testing::Test {
 protected:
  // A parent with a child that has a trigger area, and a loose object.
  void SetUp() override {
    engine.load([](Runtime& r) {
      GameObject& parent = r.createObject("parent");
      GameObject& child = r.createObject("child", &parent);
      child.add<CircleCollider>();
      r.createObject("loose");
    });
  }
  Runtime& rt() { return *engine.runtime; }
  // Searches hidden objects too, which the tests need in order to show a parent again after hiding
  // it. A missing name throws, so a mistyped one fails the test instead of giving a null
  // reference.
  GameObject& named(const std::string& name) {
    for (GameObject* o : rt().objects(true)) {
      if (o->name() == name) return *o;
    }
    throw std::runtime_error("no " + name);
  }
  CircleCollider& area() { return *named("child").get<CircleCollider>(); }

  testing_support::Engine engine;
};

// The changes run in order on one scene and lean on each other: "new" from the first is destroyed
// near the end, and the Quiet must be attached before its destroy is asked for. A deferred destroy
// has to move the version twice, once when asked for and once when the frame carries it out.
TEST_F(ChangeCounts, EveryChangeTheLookUpsSeeMovesTheLayoutVersion) {
  const std::vector<std::pair<std::string, std::function<void()>>> changes = {
      {"an object made", [&] { rt().createObject("new"); }},
      {"an object hidden", [&] { named("parent").setActive(false); }},
      {"an object shown", [&] { named("parent").setActive(true); }},
      {"an object moved to another parent", [&] { named("loose").setParent(&named("parent")); }},
      {"a component attached", [&] { named("loose").add<engine::SpriteRenderer>(); }},
      {"a component disabled", [&] { area().setEnabled(false); }},
      {"a component enabled", [&] { area().setEnabled(true); }},
      {"a behaviour attached", [&] { named("loose").add<Quiet>(); }},
      {"a component's destroy asked for", [&] { rt().destroy(*named("loose").get<Quiet>()); }},
      {"a frame that destroys it", [&] { rt().step(); }},
      {"an object's destroy asked for", [&] { rt().destroy(named("loose")); }},
      {"a frame that destroys it", [&] { rt().step(); }},
      {"an object destroyed at once", [&] { rt().destroyImmediate(named("new")); }},
      {"a scene load", [&] { rt().loadSceneNow(0); }},
  };
  // The version is read afresh before each change, so a change that leaves it alone can't hide
  // behind an earlier one.
  for (const auto& [what, change] : changes) {
    const std::uint64_t before = rt().layoutVersion();
    change();
    EXPECT_NE(rt().layoutVersion(), before) << what;
  }
  // The scene load at the end of the list has rebuilt the parent and child, so both can be found
  // again here.
  const std::uint64_t before = rt().layoutVersion();
  named("parent").setLocalPosition({1, 2, 0});
  named("child").get<CircleCollider>()->radius = 2;
  rt().step();
  EXPECT_EQ(rt().layoutVersion(), before) << "moves, fields and quiet frames";

  // What was gathered from one runtime is never taken for another's, even one made where it was.
  testing_support::Engine other;
  // Both runtimes are alive at this point, so a version that simply counted from zero in each of
  // them could coincide.
  other.load([](Runtime& r) { r.createObject("loose"); });
  EXPECT_NE(other.runtime->layoutVersion(), rt().layoutVersion());
}

// A child's stamp stays put when its parent moves, although its world position changes. Whoever
// watches a world position must therefore check the stamps of the parents as well.
TEST_F(ChangeCounts, AnObjectsOwnMovesStampItAndLeaveItsChildrenToTheirParent) {
  GameObject& parent = named("parent");
  GameObject& child = named("child");
  const std::vector<std::pair<std::string, std::function<void()>>> moves = {
      {"position",
       [&] {
         parent.setLocalPosition({1, 0, 0});
       }},
      {"rotation",
       [&] {
         parent.setLocalRotation({0, 0, 30});
       }},
      {"scale",
       [&] {
         parent.setLocalScale({2, 2, 1});
       }},
      {"parent", [&] { parent.setParent(&named("loose")); }},
  };
  for (const auto& [what, move] : moves) {
    const std::uint64_t before = rt().moveCount();
    const std::uint64_t childStamp = child.movedAt();
    move();
    // The stamp must exceed the count read before the move: if that was 7, the parent has to show
    // 8 or more.
    EXPECT_GT(parent.movedAt(), before) << what;
    EXPECT_EQ(child.movedAt(), childStamp) << what;
  }
}

// Each step starts from the state the one before left, so the order of the rows is part of the
// test. The last row runs no frame: the collider stops being live as soon as its parent's destroy
// is asked for.
TEST_F(ChangeCounts, AColliderIsLiveExactlyWhileItIsEnabledShownAndNotBeingDestroyed) {
  CircleCollider& c = area();
  const std::vector<std::tuple<std::string, std::function<void()>, bool>> steps = {
      {"at the start", [] {}, true},
      {"disabled", [&] { c.setEnabled(false); }, false},
      {"enabled again", [&] { c.setEnabled(true); }, true},
      {"its parent hidden", [&] { named("parent").setActive(false); }, false},
      {"its parent shown", [&] { named("parent").setActive(true); }, true},
      {"moved under a hidden object",
       [&] {
         named("loose").setActive(false);
         named("parent").setParent(&named("loose"));
       },
       false},
      {"moved back to the top", [&] { named("parent").setParent(nullptr); }, true},
      {"its parent's destroy asked for", [&] { rt().destroy(named("parent")); }, false},
  };
  for (const auto& [what, change, live] : steps) {
    change();
    EXPECT_EQ(c.live(), live) << what;
    // The second question comes with no change in between, so it also checks an answer that was
    // kept from the first.
    EXPECT_EQ(c.live(), live) << what << ", asked again";
  }
}

}  // namespace
