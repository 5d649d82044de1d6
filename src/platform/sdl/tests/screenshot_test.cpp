#include <SDL_image.h>
#include <gtest/gtest.h>

#include "fixture_scenes.hpp"
#include "platform/sdl/offscreen_renderer.hpp"
#include "platform/sprite_renderer.hpp"

namespace {

namespace fs = std::filesystem;

class Screenshot : public ::testing::Test {
 protected:
  void SetUp() override {
    file = fs::temp_directory_path() /
           (std::string("makeover-shot-") +
            ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png");
    fs::remove(file);
  }
  void TearDown() override { fs::remove(file); }

  sdl_testing::FixtureGame game;
  fs::path file;
};

TEST_F(Screenshot, WritesTheFrameAsAPngOfTheAskedSize) {
  engine::Runtime& rt = game.loadScene(0);
  rt.advanceSeconds(0.5);
  std::string error;
  ASSERT_TRUE(engine::sdl::writeScreenshot(rt, sdl_testing::kFixtures, file, 270, 480, error))
      << error;
  SDL_Surface* png = IMG_Load(file.string().c_str());
  ASSERT_TRUE(png) << IMG_GetError();
  EXPECT_EQ(png->w, 270);
  EXPECT_EQ(png->h, 480);
  SDL_FreeSurface(png);
  EXPECT_FALSE(fs::exists(file.string() + ".partial"));
}

TEST_F(Screenshot, AFrameLackingAPictureIsNotWrittenAndTheErrorNamesTheFile) {
  engine::Runtime& rt = game.load([](engine::Runtime& r) {
    auto image = std::make_shared<engine::Image>(engine::Image{"ghost", "images/ghost.png", 8, 8});
    r.createObject("ghost").add<engine::SpriteRenderer>().image = image;
  });
  std::string error;
  EXPECT_FALSE(engine::sdl::writeScreenshot(rt, sdl_testing::kFixtures, file, 90, 160, error));
  EXPECT_NE(error.find("images/ghost.png"), std::string::npos) << error;
  EXPECT_NE(error.find("\"ghost\""), std::string::npos) << error;
  EXPECT_FALSE(fs::exists(file));
}

TEST_F(Screenshot, RefusesSizesItCannotDraw) {
  engine::Runtime& rt = game.loadScene(1);
  std::string error;
  EXPECT_FALSE(engine::sdl::writeScreenshot(rt, sdl_testing::kFixtures, file, 0, 100, error));
  EXPECT_NE(error.find("0x100"), std::string::npos) << error;
  EXPECT_FALSE(engine::sdl::writeScreenshot(rt, sdl_testing::kFixtures, file, 100, 100000, error));
  EXPECT_FALSE(fs::exists(file));
}

TEST_F(Screenshot, AnUnwritableFileSaysSo) {
  engine::Runtime& rt = game.loadScene(1);
  std::string error;
  const fs::path nowhere = fs::temp_directory_path() / "makeover-no-such-folder" / "shot.png";
  EXPECT_FALSE(engine::sdl::writeScreenshot(rt, sdl_testing::kFixtures, nowhere, 90, 160, error));
  EXPECT_NE(error.find(nowhere.string()), std::string::npos) << error;
}

}  // namespace
