/*
 * These tests cover a photo saver that turns a plain name into a path in its folder and hands that
 * path to a callback which writes the picture. The fixture's callback records the path and writes
 * a small file, so a test can see which names were chosen and that a refused request never reached
 * the writer.
 */
#include "platform/services/folder_photos.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "support/temporary_folder.hpp"

namespace {

namespace fs = std::filesystem;

class Photos : public ::testing::Test {
 protected:
  // The callback captures the fixture, so the service must not outlive it. It creates a real file,
  // so the first picture is on disk when a second of the same name is asked for.
  engine::FolderPhotos photos() {
    return engine::FolderPhotos(folder / "photos", [this](const fs::path& file, std::string&) {
      written.push_back(file);
      std::ofstream(file) << "png";
      return true;
    });
  }

  testing_support::TemporaryFolder temporary{"makeover-photos"};
  // Built from `temporary`, which therefore has to be declared first.
  fs::path folder = temporary.path();
  std::vector<fs::path> written;
};

TEST_F(Photos, APhotoNeverReplacesAnother) {
  auto service = photos();
  std::string error;
  const auto first = service.saveFrame("look", error);
  const auto second = service.saveFrame("look", error);
  ASSERT_TRUE(first && second) << error;
  EXPECT_EQ(*first, folder / "photos" / "look.png");
  EXPECT_EQ(*second, folder / "photos" / "look-2.png");
  EXPECT_EQ(written, (std::vector<fs::path>{*first, *second}));
}

TEST_F(Photos, OnlyPlainFileNamesAreTaken) {
  auto service = photos();
  // Empty and dot names, both kinds of slash, a colon and a control character are all refused
  // before the writer is called.
  for (const char* name : {"", ".", "..", "../escape", "a/b", "a\\b", "c:d", "tab\there"}) {
    std::string error;
    EXPECT_FALSE(service.saveFrame(name, error)) << name;
    EXPECT_NE(error.find("plain file name"), std::string::npos) << name;
  }
  EXPECT_TRUE(written.empty());
}

// A link in the photos folder's place would take the pictures out of the data folder.
TEST_F(Photos, APhotosFolderThatIsALinkOrAFileIsRefused) {
  const fs::path elsewhere = folder / "elsewhere";
  fs::create_directory(elsewhere);
  fs::create_directory_symlink(elsewhere, folder / "photos");
  std::string error;
  EXPECT_FALSE(photos().saveFrame("look", error));
  EXPECT_EQ(error, "the photos folder " + (folder / "photos").string() +
                       " is a link, not a folder: pictures are saved only in a folder of its own");
  EXPECT_TRUE(fs::is_empty(elsewhere));

  // Removing a link leaves its target alone; this frees the name for a regular file.
  fs::remove(folder / "photos");
  std::ofstream(folder / "photos") << "a file";
  EXPECT_FALSE(photos().saveFrame("look", error));
  EXPECT_NE(error.find("is not a folder"), std::string::npos) << error;
  EXPECT_TRUE(written.empty());
}

TEST_F(Photos, AFrameThatCannotBeWrittenSaysWhy) {
  engine::FolderPhotos service(folder, [](const fs::path&, std::string& error) {
    error = "no renderer";
    return false;
  });
  std::string error;
  EXPECT_FALSE(service.saveFrame("look", error));
  // The writer's own message must reach the caller unchanged.
  EXPECT_EQ(error, "no renderer");
}

}  // namespace
