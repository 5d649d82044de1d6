/*
 * Draws fixture scenes through writeScreenshot and checks the PNG it leaves, or the error text and
 * the untouched disk when it refuses. Each test has a game and a temporary folder of its own, and
 * loads a scene before asking for a picture. The last test leaves files aside and compares the
 * pixels captured by two OffscreenRenderers, one opened directly and one through openBeside.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "fixture_scenes.hpp"
#include "platform/sdl/offscreen_renderer.hpp"
#include "platform/sprite_renderer.hpp"
#include "support/temporary_folder.hpp"

namespace {

namespace fs = std::filesystem;

class Screenshot : public ::testing::Test {
 protected:
  sdl_testing::FixtureGame game;
  testing_support::TemporaryFolder folder{"makeover-shot"};
  // Built from `folder`, so it must stay declared after it: members are initialised in the order
  // of their declaration.
  fs::path file = folder.path() / "shot.png";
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
  // No file under the temporary name may stay behind once the picture is written.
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
  // Both the image and the object are named "ghost", so this does not tell which of the two the
  // message means.
  EXPECT_NE(error.find("\"ghost\""), std::string::npos) << error;
  EXPECT_FALSE(fs::exists(file));
}

TEST_F(Screenshot, RefusesSizesItCannotDraw) {
  engine::Runtime& rt = game.loadScene(1);
  std::string error;
  EXPECT_FALSE(engine::sdl::writeScreenshot(rt, sdl_testing::kFixtures, file, 0, 100, error));
  EXPECT_NE(error.find("0x100"), std::string::npos) << error;
  // A valid width with a height too great to draw; only the refusal of the zero width has its
  // message checked.
  EXPECT_FALSE(engine::sdl::writeScreenshot(rt, sdl_testing::kFixtures, file, 100, 100000, error));
  EXPECT_FALSE(fs::exists(file));
}

TEST_F(Screenshot, AnUnwritableFileSaysSo) {
  engine::Runtime& rt = game.loadScene(1);
  std::string error;
  // The parent folder is never created, so no file can be made there.
  const fs::path nowhere = folder.path() / "no such folder" / "shot.png";
  EXPECT_FALSE(engine::sdl::writeScreenshot(rt, sdl_testing::kFixtures, nowhere, 90, 160, error));
  EXPECT_NE(error.find(nowhere.string()), std::string::npos) << error;
}

// Run as root, a picture written over a device would replace the device.
TEST_F(Screenshot, OnlyARegularFileOrANewNameIsWritten) {
  engine::Runtime& rt = game.loadScene(1);
  const fs::path& targets = folder.path();
  fs::create_directories(targets / "a folder");
  ASSERT_EQ(mkfifo((targets / "a pipe").c_str(), 0600), 0);
  // The link dangles, as elsewhere.png is never made: a check that followed links would find
  // nothing there and take it for a new name.
  fs::create_symlink(targets / "elsewhere.png", targets / "a link");
  std::string error;
  for (const char* name : {"a folder", "a pipe", "a link"}) {
    SCOPED_TRACE(name);
    // Looks at the entry itself without following a link, so a link replaced by a picture would
    // show as a changed type.
    const auto before = fs::symlink_status(targets / name).type();
    EXPECT_FALSE(
        engine::sdl::writeScreenshot(rt, sdl_testing::kFixtures, targets / name, 90, 160, error));
    EXPECT_NE(error.find("something other than a regular file"), std::string::npos) << error;
    EXPECT_EQ(fs::symlink_status(targets / name).type(), before);
  }
  EXPECT_TRUE(
      engine::sdl::writeScreenshot(rt, sdl_testing::kFixtures, targets / "new.png", 90, 160, error))
      << error;
  // The same name again: now a regular file stands there, and it may be written over.
  EXPECT_TRUE(
      engine::sdl::writeScreenshot(rt, sdl_testing::kFixtures, targets / "new.png", 90, 160, error))
      << error;
}

TEST_F(Screenshot, ARendererOpenedBesideDrawsOnTheThreadThatTakesIt) {
  engine::Runtime& rt = game.loadScene(0);
  // The scene is advanced once, before both renderers draw, so that they capture the same moment
  // and their pixels can be compared exactly.
  rt.advanceSeconds(0.5);
  std::string error;
  auto here = engine::sdl::OffscreenRenderer::open(rt.log(), error);
  ASSERT_TRUE(here) << error;
  const auto expected = here->capture(rt, sdl_testing::kFixtures, 90, 160, error);
  ASSERT_TRUE(expected) << error;
  // Closed before the next one is opened; the pixels in `expected` are still needed after it.
  here.reset();
  engine::sdl::OffscreenRenderer::Opened beside =
      engine::sdl::OffscreenRenderer::openBeside(rt.log()).get();
  ASSERT_TRUE(beside.renderer) << beside.error;
  // Twice: the first draw makes its context current here, the second finds it so.
  for (int shot = 0; shot < 2; ++shot) {
    const auto drawn = beside.renderer->capture(rt, sdl_testing::kFixtures, 90, 160, error);
    ASSERT_TRUE(drawn) << error;
    EXPECT_TRUE(drawn->rows == expected->rows) << "shot " << shot;
  }
}

}  // namespace
