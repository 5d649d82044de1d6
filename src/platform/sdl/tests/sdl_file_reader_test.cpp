/*
 * Checks readThroughSdl on a real file, a missing one and a folder; the last two must give an
 * error, not empty text.
 */
#include "platform/sdl/sdl_file_reader.hpp"

#include <gtest/gtest.h>

#include <fstream>

namespace {

TEST(SdlFileReader, ReadsAWholeFileAndNamesTheReasonWhenItCannot) {
  const auto file = std::filesystem::temp_directory_path() / "makeover-sdl-reader-test.json";
  const std::string text = std::string(40000, 'x') + "{\"end\": true}";
  // The temporary stream closes at the end of this statement, so the whole text is on disk before
  // it is read.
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
  std::string error;
  EXPECT_FALSE(engine::sdl::readThroughSdl(std::filesystem::temp_directory_path(), error));
  EXPECT_NE(error.find("cannot be read"), std::string::npos) << error;
}

}  // namespace
