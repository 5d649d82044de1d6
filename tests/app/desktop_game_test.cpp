/*
 * Starts the desktop game headless from fixture scenes and checks the picture it writes and the
 * two ways a start is refused. A fixture fills one PlayOptions with paths in a fresh temporary
 * folder, and a test changes an option or the disk before it calls DesktopGame::start. A refused
 * start gives back a false value and fills the WindowError, whose message the tests search for
 * words that name the cause. The written picture is judged by its PNG header alone, not by its
 * pixels.
 */
#include "app/desktop_game.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>

#include "support/temporary_folder.hpp"

namespace {

namespace fs = std::filesystem;

struct PngSize {
  unsigned width = 0, height = 0;
  friend bool operator==(PngSize, PngSize) = default;
};

// The size a PNG file's header gives; zeros when it is no PNG.
PngSize pngSize(const fs::path& file) {
  // 24 bytes reach just far enough: 8 of signature, 8 of the first chunk's length and type, then 4
  // each for width and height.
  std::array<unsigned char, 24> head{};
  std::ifstream in(file, std::ios::binary);
  in.read(reinterpret_cast<char*>(head.data()), head.size());
  const std::array<unsigned char, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // A file shorter than 24 bytes sets the stream's fail state, so it ends here too, before its
  // missing bytes could be taken for a size.
  if (!in || !std::equal(signature.begin(), signature.end(), head.begin())) return {};
  // PNG numbers are big-endian: the bytes 0, 0, 1, 64 give 1 * 256 + 64 = 320.
  auto word = [&head](std::size_t at) {
    return (unsigned{head[at]} << 24) | (unsigned{head[at + 1]} << 16) |
           (unsigned{head[at + 2]} << 8) | unsigned{head[at + 3]};
  };
  return {word(16), word(20)};
}

class DesktopGameShot : public ::testing::Test {
 protected:
  void SetUp() override {
    options.sceneDirectory = fs::path(MAKEOVER_SDL_FIXTURES) / "scenes";
    options.contentDirectory = MAKEOVER_SDL_FIXTURES;
    options.dataDirectory = folder / "data";
    options.windowWidth = 180;
    options.windowHeight = 320;
    options.screenshotFile = folder / "shot.png";
    options.screenshotSeconds = 0.5;
  }
  testing_support::TemporaryFolder temporary{"makeover-app"};
  // Refers into `temporary`, so it must stay declared after it.
  const fs::path& folder = temporary.path();
  makeover::app::PlayOptions options;
};

TEST_F(DesktopGameShot, PlaysTheStartSceneHeadlessAndWritesTheWindowSizedFrame) {
  engine::sdl::WindowError error;
  auto game = makeover::app::DesktopGame::start(options, error);
  ASSERT_TRUE(game) << error.message;
  EXPECT_TRUE(fs::is_directory(folder / "data"));
  std::string why;
  ASSERT_TRUE(game->screenshot(*options.screenshotFile, options.screenshotSeconds, why)) << why;
  EXPECT_EQ(pngSize(*options.screenshotFile), (PngSize{180, 320}));
}

TEST_F(DesktopGameShot, AStartSceneThatIsNotThereIsAClearError) {
  options.startScene = 42;
  engine::sdl::WindowError error;
  EXPECT_FALSE(makeover::app::DesktopGame::start(options, error));
  EXPECT_NE(error.message.find("scene 42"), std::string::npos) << error.message;
  EXPECT_NE(error.message.find("42.json"), std::string::npos) << error.message;
  EXPECT_FALSE(error.noDisplay);
}

TEST_F(DesktopGameShot, ADataFolderThatIsAFileIsRefused) {
  // The parent folder must exist, or the stream below would fail silently and leave no file in the
  // data folder's place.
  fs::create_directories(folder);
  std::ofstream(folder / "data") << "not a folder";
  engine::sdl::WindowError error;
  EXPECT_FALSE(makeover::app::DesktopGame::start(options, error));
  EXPECT_NE(error.message.find("data folder"), std::string::npos) << error.message;
}

}  // namespace
