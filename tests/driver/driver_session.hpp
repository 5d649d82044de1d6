#pragma once
// A driver over a headless game of the fixture scenes, for tests that speak the protocol.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "driver/driver.hpp"
#include "driver/headless_game.hpp"
#include "driver/test_behaviours.hpp"

namespace driver_tests {

using makeover::driver::Json;

inline std::filesystem::path fixtureScenes() {
  return (std::filesystem::path(MAKEOVER_TEST_FIXTURES) / ".." / "driver" / "fixtures" / "scenes")
      .lexically_normal();
}

inline makeover::driver::GameSetup fixtureSetup() {
  makeover::driver::GameSetup setup;
  setup.sceneDirectory = fixtureScenes();
  setup.contentDirectory = fixtureScenes().parent_path();
  setup.echoLog = false;
  return setup;
}

struct DriverSession {
  engine::ClassRegistry registry;
  std::unique_ptr<makeover::driver::HeadlessGame> game;
  std::unique_ptr<makeover::driver::Driver> driver;

  explicit DriverSession(makeover::driver::DriverHooks hooks = {},
                         const makeover::driver::GameSetup& setup = fixtureSetup()) {
    registerTestClasses(registry);
    game = std::make_unique<makeover::driver::HeadlessGame>(registry, setup);
    driver = std::make_unique<makeover::driver::Driver>(*game, std::move(hooks));
  }

  Json send(const std::string& line) { return driver->answer(line); }
  // An answer that must be "ok".
  Json ok(const std::string& line) {
    Json a = send(line);
    EXPECT_EQ(a.value("ok", false), true) << line << " -> " << a.dump();
    return a;
  }
  // The id of the only object of that name, active or not.
  std::uint64_t idOf(const std::string& name) {
    Json a = ok(R"({"cmd":"find","inactive":true,"name":")" + name + R"("})");
    EXPECT_EQ(a["objects"].size(), 1u) << name;
    return a["objects"].empty() ? 0 : a["objects"][0]["id"].get<std::uint64_t>();
  }
};

}  // namespace driver_tests
