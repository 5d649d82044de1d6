#pragma once
// The backend tests' fixture content (scenes, pictures, a sound and the shipped font), a
// headless runtime that loads its scenes, and a small hidden window for tests that need a
// renderer.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/sdl/sdl_library.hpp"
#include "platform/sdl/window.hpp"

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

// SDL started headless, with a hidden 16 x 16 window.
struct HiddenWindow {
  std::unique_ptr<engine::sdl::SdlLibrary> library;
  std::unique_ptr<engine::sdl::Window> window;

  // Starts both; the reason when it cannot.
  std::optional<std::string> open() {
    engine::sdl::StartError startError;
    library = engine::sdl::SdlLibrary::start(engine::sdl::VideoMode::Headless, startError);
    if (!library) return startError.message;
    engine::sdl::WindowSpec spec;
    spec.width = spec.height = 16;
    spec.shown = spec.resizable = spec.vsync = false;
    std::string error;
    window = engine::sdl::Window::open(spec, error);
    if (!window) return error;
    return std::nullopt;
  }
  SDL_Renderer* renderer() const { return window->renderer(); }
};

}  // namespace sdl_testing
