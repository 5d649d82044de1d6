#pragma once
// A headless engine with the service classes registered, for a service that acts once per run:
// its run's state is cleared before and after each test.

#include <gtest/gtest.h>

#include "game_classes.hpp"
#include "platform/runtime.hpp"
#include "support/engine_fixture.hpp"

namespace testing_support {

template <class Service>
class OncePerRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Service::resetRunForTesting();
    makeover::registerGameClasses(engine.registry);
  }
  void TearDown() override { Service::resetRunForTesting(); }

  engine::Runtime& rt() { return *engine.runtime; }

  Engine engine;
};

}  // namespace testing_support
