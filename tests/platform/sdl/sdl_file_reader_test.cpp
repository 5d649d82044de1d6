/*
 * Checks that readThroughSdl returns a file's exact bytes, and an error for a missing file or a
 * folder.
 */
#include "platform/sdl/sdl_file_reader.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "support/temporary_folder.hpp"

namespace {

TEST(SdlFileReader, ReadsAWholeFileAndNamesTheReasonWhenItCannot) {
  const testing_support::TemporaryFolder folder("makeover-sdl-reader");
  const auto file = folder.path() / "scene.json";
  // The ending differs from the filler, so a read that stops early or repeats a block shows.
  const std::string text = std::string(40000, 'x') + "{\"end\": true}";
  // The temporary stream closes at the end of this statement, so the text is on disk before it is
  // read.
  std::ofstream(file, std::ios::binary) << text;
  std::string error;
  const auto read = engine::sdl::readThroughSdl(file, error);
  std::filesystem::remove(file);
  ASSERT_TRUE(read) << error;
  EXPECT_EQ(*read, text);

  EXPECT_FALSE(engine::sdl::readThroughSdl(file, error));
  EXPECT_NE(error.find("cannot be read"), std::string::npos) << error;
}

TEST(SdlFileReader, RefusesAFolderRatherThanReadingItAsEmpty) {
  const testing_support::TemporaryFolder folder("makeover-sdl-reader");
  std::string error;
  EXPECT_FALSE(engine::sdl::readThroughSdl(folder.path(), error));
  EXPECT_NE(error.find("cannot be read"), std::string::npos) << error;
}

}  // namespace
