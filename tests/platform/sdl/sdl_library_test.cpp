// SDL started for a headless run leaves the stop signals to end the program.

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

#include <SDL.h>

#include "platform/sdl/sdl_library.hpp"

namespace {

TEST(SdlLibraryDeathTest, AHeadlessRunEndsAtSigterm) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        engine::sdl::StartError error;
        auto library = engine::sdl::SdlLibrary::start(engine::sdl::VideoMode::Headless, error);
        if (!library) std::exit(2);
        std::raise(SIGTERM);
        SDL_Delay(200);
        std::exit(0);  // the signal was swallowed
      },
      testing::KilledBySignal(SIGTERM), "");
}

}  // namespace
