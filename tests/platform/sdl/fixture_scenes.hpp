#pragma once
// The backend tests' fixture content (scenes, pictures, a sound and the shipped font) and a
// headless runtime that loads its scenes.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/engine_fixture.hpp"

namespace sdl_testing {

inline const std::filesystem::path kFixtures = MAKEOVER_SDL_FIXTURES;

struct FixtureGame : testing_support::Engine {
  // Loads fixture scene `index` once the test's classes are registered.
  engine::Runtime& loadScene(int index) {
    if (!runtime) start();
    runtime->setSceneDirectory(kFixtures / "scenes");
    runtime->setContentDirectory(kFixtures);
    std::string error;
    EXPECT_TRUE(runtime->loadSceneNow(index, &error)) << error;
    return *runtime;
  }
};

}  // namespace sdl_testing
