/*
 * Runs writeScreenshot on fixture scenes and checks the picture, the error text and what is left
 * on disk. Most of the tests use the fixture's own path in the temporary folder, removed before
 * and after each test, so that a file from an earlier run cannot pass for a new one. The refusals
 * cover a missing picture, impossible sizes, a missing folder and targets that are not regular
 * files.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "fixture_scenes.hpp"
#include "platform/sdl/offscreen_renderer.hpp"
#include "platform/sprite_renderer.hpp"

namespace {

namespace fs = std::filesystem;

class Screenshot : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the path, so that two tests of this fixture running side by side
    // do not share a file.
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
  // A finished screenshot leaves no partial file beside it.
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
  // The quotes matter: the path images/ghost.png alone would not satisfy this search.
  EXPECT_NE(error.find("\"ghost\""), std::string::npos) << error;
  EXPECT_FALSE(fs::exists(file));
}

TEST_F(Screenshot, RefusesSizesItCannotDraw) {
  engine::Runtime& rt = game.loadScene(1);
  std::string error;
  EXPECT_FALSE(engine::sdl::writeScreenshot(rt, sdl_testing::kFixtures, file, 0, 100, error));
  // Checked before the next call, which is given the same error string.
  EXPECT_NE(error.find("0x100"), std::string::npos) << error;
  EXPECT_FALSE(engine::sdl::writeScreenshot(rt, sdl_testing::kFixtures, file, 100, 100000, error));
  EXPECT_FALSE(fs::exists(file));
}

TEST_F(Screenshot, AnUnwritableFileSaysSo) {
  engine::Runtime& rt = game.loadScene(1);
  std::string error;
  // The parent folder does not exist, so the file cannot be created there.
  const fs::path nowhere = fs::temp_directory_path() / "makeover-no-such-folder" / "shot.png";
  EXPECT_FALSE(engine::sdl::writeScreenshot(rt, sdl_testing::kFixtures, nowhere, 90, 160, error));
  EXPECT_NE(error.find(nowhere.string()), std::string::npos) << error;
}

// Run as root, a picture written over a device would replace the device.
TEST_F(Screenshot, OnlyARegularFileOrANewNameIsWritten) {
  engine::Runtime& rt = game.loadScene(1);
  const fs::path folder =
      fs::temp_directory_path() / ("makeover-shot-targets-" + std::to_string(getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder / "a folder");
  ASSERT_EQ(mkfifo((folder / "a pipe").c_str(), 0600), 0);
  // The link dangles, since elsewhere.png is never created: a check that followed links would find
  // nothing there and take the name for a new one.
  fs::create_symlink(folder / "elsewhere.png", folder / "a link");
  std::string error;
  for (const char* name : {"a folder", "a pipe", "a link"}) {
    SCOPED_TRACE(name);
    // symlink_status looks at the link itself, where status would report its missing target.
    const auto before = fs::symlink_status(folder / name).type();
    EXPECT_FALSE(
        engine::sdl::writeScreenshot(rt, sdl_testing::kFixtures, folder / name, 90, 160, error));
    EXPECT_NE(error.find("something other than a regular file"), std::string::npos) << error;
    EXPECT_EQ(fs::symlink_status(folder / name).type(), before);
  }
  EXPECT_TRUE(
      engine::sdl::writeScreenshot(rt, sdl_testing::kFixtures, folder / "new.png", 90, 160, error))
      << error;
  // The same name again: new.png is a regular file by now, and such a file may be replaced.
  EXPECT_TRUE(
      engine::sdl::writeScreenshot(rt, sdl_testing::kFixtures, folder / "new.png", 90, 160, error))
      << error;
  fs::remove_all(folder);
}

}  // namespace
