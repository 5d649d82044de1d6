/*
 * Checks the scripted advert provider that other tests use in place of a real one. Requests and
 * app state notices are queued and delivered by pump(), so a test decides when callbacks run.
 * Public fields script the outcomes, and counters record what was asked for. The order of calls
 * matters throughout: a field has to be set before the request it is meant to affect.
 */
#include "platform/services/scripted_advertising.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::AppState;

TEST(ScriptedAdvertisingTest, ReadyOnlyOnceInitializedAndWhileTheScriptSaysSo) {
  engine::ScriptedAdvertising ads;
  EXPECT_FALSE(ads.isInitialized());
  ads.initialize();
  EXPECT_TRUE(ads.isInitialized());
  // The script can take readiness away after initialize() and give it back, without this counting
  // as another initialization.
  ads.initialized = false;
  EXPECT_FALSE(ads.isInitialized());
  ads.initialized = true;
  EXPECT_TRUE(ads.isInitialized());
  EXPECT_EQ(ads.initCalls(), 1);
}

TEST(ScriptedAdvertisingTest, RewardedOutcomesArriveAtTheNextPumpAsScriptedWhenRequested) {
  engine::ScriptedAdvertising ads;
  std::vector<bool> outcomes;
  const auto record = [&](bool earned) { outcomes.push_back(earned); };

  ads.showRewarded(record);
  ads.rewardedOutcome = false;  // too late for the advert already requested
  ads.showRewarded(record);
  EXPECT_TRUE(outcomes.empty());
  ads.pump();
  EXPECT_EQ(outcomes, (std::vector<bool>{true, false}));
  // Delivered callbacks leave the queue, so a second pump repeats nothing.
  ads.pump();
  EXPECT_EQ(outcomes.size(), 2u);
  EXPECT_EQ(ads.rewardedRequests(), 2);
}

TEST(ScriptedAdvertisingTest, CallbackRequestedDuringAPumpWaitsForTheNextOne) {
  engine::ScriptedAdvertising ads;
  int delivered = 0;
  ads.showRewarded([&](bool) {
    ++delivered;
    // Queued while the pump is delivering. Were it run in the same pump, a callback that keeps
    // asking for adverts would never let pump() return.
    ads.showRewarded([&](bool) { ++delivered; });
  });
  ads.pump();
  EXPECT_EQ(delivered, 1);
  ads.pump();
  EXPECT_EQ(delivered, 2);
}

TEST(ScriptedAdvertisingTest, ConsentClosesAtTheNextPumpOrWhenClosedByTheScript) {
  engine::ScriptedAdvertising ads;
  int closed = 0;
  ads.showConsentPopup([&] { ++closed; });
  EXPECT_EQ(closed, 0);
  ads.pump();
  EXPECT_EQ(closed, 1);

  // From here the popup stays open through any number of pumps until the script closes it, and
  // even then the callback waits for a pump.
  ads.consentClosesAtOnce = false;
  ads.showConsentPopup([&] { ++closed; });
  ads.pump();
  ads.pump();
  EXPECT_EQ(closed, 1);
  ads.closeConsent();
  EXPECT_EQ(closed, 1);
  ads.pump();
  EXPECT_EQ(closed, 2);
  // No popup is open now, so this close queues nothing and the count stays at 2.
  ads.closeConsent();
  ads.pump();
  EXPECT_EQ(closed, 2);
  EXPECT_EQ(ads.consentShown(), 2);
}

TEST(ScriptedAdvertisingTest, AppStateReachesSubscribersAtTheNextPumpInOrder) {
  engine::ScriptedAdvertising ads;
  std::vector<std::string> heard;
  const int first = ads.subscribeAppState(
      [&](AppState s) { heard.push_back("first " + std::string(engine::appStateName(s))); });
  const int second = ads.subscribeAppState(
      [&](AppState s) { heard.push_back("second " + std::string(engine::appStateName(s))); });
  EXPECT_NE(first, second);
  EXPECT_EQ(ads.subscriberCount(), 2);

  ads.emitAppState(AppState::Background);
  EXPECT_TRUE(heard.empty()) << "a notice waits for the next pump";
  ads.pump();
  ads.unsubscribeAppState(first);
  // Ending the same subscription twice is allowed and takes away one subscriber, not two.
  ads.unsubscribeAppState(first);
  ads.emitAppState(AppState::Foreground);
  ads.pump();
  EXPECT_EQ(heard, (std::vector<std::string>{"first Background", "second Background",
                                             "second Foreground"}));
  EXPECT_EQ(ads.subscriberCount(), 1);
}

TEST(ScriptedAdvertisingTest, SubscriberMayUnsubscribeItselfAndOthersWhileBeingTold) {
  engine::ScriptedAdvertising ads;
  std::vector<int> heard;
  // The ids are declared ahead of the callbacks, which capture them by reference, because an id is
  // known only after subscribing.
  int self = 0;
  int later = 0;
  self = ads.subscribeAppState([&](AppState) {
    heard.push_back(1);
    ads.unsubscribeAppState(self);
    ads.unsubscribeAppState(later);
  });
  later = ads.subscribeAppState([&](AppState) { heard.push_back(2); });
  ads.subscribeAppState([&](AppState) { heard.push_back(3); });

  ads.emitAppState(AppState::Foreground);
  ads.pump();
  ads.emitAppState(AppState::Foreground);
  ads.pump();
  // The first notice reaches subscriber 1, which removes itself and 2 before 2 has been told; 3 is
  // still told. The second notice finds 3 alone, which gives 1, 3, 3.
  EXPECT_EQ(heard, (std::vector<int>{1, 3, 3}));
  EXPECT_EQ(ads.subscriberCount(), 1);
}

}  // namespace
