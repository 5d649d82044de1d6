// Look-ups by type, which compare the components' kinds and cast only among behaviours.
#include <gtest/gtest.h>

#include "platform/collider.hpp"
#include "platform/runtime.hpp"
#include "platform/sprite_renderer.hpp"
#include "platform/ui.hpp"
#include "support/engine_fixture.hpp"

namespace {

// Two levels of behaviour and an unrelated one, so a look-up by the base has one class to find and
// one to pass over.
struct Stroking : engine::Behaviour {};
struct EyeStroking : Stroking {};
struct Lens : engine::Behaviour {};

TEST(ComponentKinds, LookUpsByTypeFindTheirClassAndWhatDerivesFromIt) {
  testing_support::Engine engine;
  engine::Runtime& rt = engine.start();
  engine::GameObject& o = rt.createObject("tool");
  auto& circle = o.add<engine::CircleCollider>();
  auto& sprite = o.add<engine::SpriteRenderer>();
  auto& eye = o.add<EyeStroking>();
  auto& box = o.add<engine::BoxCollider>();
  auto& lens = o.add<Lens>();

  // Results come in the order of attachment, even with other components attached between the two
  // colliders.
  EXPECT_EQ(o.getAll<engine::Collider>(), (std::vector<engine::Collider*>{&circle, &box}));
  EXPECT_EQ(o.get<engine::BoxCollider>(), &box);
  EXPECT_EQ(o.get<engine::CircleCollider>(), &circle);
  EXPECT_EQ(o.get<engine::SpriteRenderer>(), &sprite);
  EXPECT_EQ(o.get<engine::Button>(), nullptr);
  EXPECT_EQ(o.getAll<engine::Behaviour>(), (std::vector<engine::Behaviour*>{&eye, &lens}));
  // Found through its base class: the object holds no plain Stroking, only the derived one.
  EXPECT_EQ(o.get<Stroking>(), &eye);
  EXPECT_EQ(o.get<Lens>(), &lens);
  int all = 0;
  o.forEach<engine::Component>([&](const engine::Component&) { ++all; });
  EXPECT_EQ(all, 5);

  // The destroy is deferred, so the box leaves the look-ups only after the next frame.
  rt.destroy(box);
  rt.step();
  EXPECT_EQ(o.getAll<engine::Collider>(), (std::vector<engine::Collider*>{&circle}));
}

}  // namespace
