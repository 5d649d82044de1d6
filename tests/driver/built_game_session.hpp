#pragma once
// A driver over a headless game of the built scenes with every class of the game, for tests
// that speak the protocol to the real game.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "driver/driver.hpp"
#include "driver/headless_game.hpp"
#include "flow/game_state.hpp"
#include "game_classes.hpp"
#include "platform/class_registry.hpp"

namespace driver_tests {

using makeover::driver::Json;

inline makeover::driver::GameSetup builtContentSetup() {
  makeover::driver::GameSetup setup;
  setup.sceneDirectory = std::filesystem::path(MAKEOVER_TEST_BUILT_CONTENT) / "scenes";
  setup.contentDirectory = MAKEOVER_TEST_BUILT_CONTENT;
  setup.echoLog = false;
  return setup;
}

inline engine::ClassRegistry& gameClasses(engine::ClassRegistry& registry) {
  makeover::registerGameClasses(registry);
  return registry;
}

struct BuiltGameSession {
  engine::ClassRegistry registry;
  makeover::driver::HeadlessGame game{gameClasses(registry), builtContentSetup()};
  makeover::driver::Driver driver{
      game, {{}, [] { return std::optional<int>(makeover::GameState::instance().chosenModel); }}};

  // An answer that must be "ok".
  Json ok(const Json& request) {
    Json a = driver.answer(request.dump());
    EXPECT_EQ(a.value("ok", false), true) << request.dump() << " -> " << a.dump();
    return a;
  }
};

}  // namespace driver_tests
