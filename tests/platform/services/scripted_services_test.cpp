/*
 * Checks the bundle of scripted services: view() hands out pointers to the fakes the bundle owns,
 * and one pump() delivers for all that have callbacks waiting. The view owns nothing, so the
 * bundle must outlive it.
 */
#include "platform/services/scripted_services.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(ScriptedServicesTest, ViewReachesTheOwnedFakesAndPumpDeliversTheirCallbacks) {
  engine::ScriptedServices scripted(5);
  const engine::Services services = scripted.view();
  EXPECT_EQ(services.ads, &scripted.ads());
  EXPECT_EQ(services.notifications, &scripted.notifications());
  EXPECT_EQ(services.update, &scripted.update());
  EXPECT_EQ(services.haptics, &scripted.haptics());
  EXPECT_EQ(services.random, &scripted.random());
  EXPECT_EQ(services.clock, &scripted.clock());

  int delivered = 0;
  // Two different services are asked, so a count of 2 after one pump shows that both were pumped.
  services.ads->showRewarded([&](bool) { ++delivered; });
  services.update->requestInfo([&](bool, engine::UpdateInfo) { ++delivered; });
  EXPECT_EQ(delivered, 0);
  scripted.pump();
  EXPECT_EQ(delivered, 2);
}

TEST(ScriptedServicesTest, RandomIsSeededAsGiven) {
  engine::ScriptedServices seeded(5);
  engine::Random reference(5);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(seeded.random().next(), reference.next());
  // Without a seed the stream is that of seed 1, so default runs repeat too.
  engine::ScriptedServices byDefault;
  engine::Random one(1);
  EXPECT_EQ(byDefault.random().next(), one.next());
}

}  // namespace
