// The same descriptions give the same bytes: the scene files and every picture.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "content_build.hpp"
#include "support/temporary_folder.hpp"

namespace {

namespace fs = std::filesystem;
using testing_support::TemporaryFolder;

std::map<std::string, std::string> filesUnder(const fs::path& folder) {
  std::map<std::string, std::string> out;
  for (const auto& e : fs::recursive_directory_iterator(folder)) {
    if (!e.is_regular_file()) continue;
    std::ifstream in(e.path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    out[fs::relative(e.path(), folder).generic_string()] = text.str();
  }
  return out;
}

TEST(ContentDeterminism, TwoBuildsOfTheSameDescriptionsWriteTheSameBytes) {
  TemporaryFolder first("makeover-content-a"), second("makeover-content-b");
  makeover::content::writeContent(makeover::content::buildContent(MAKEOVER_CONTENT_DIR),
                                  MAKEOVER_CONTENT_DIR, first.path());
  makeover::content::writeContent(makeover::content::buildContent(MAKEOVER_CONTENT_DIR),
                                  MAKEOVER_CONTENT_DIR, second.path());
  const auto a = filesUnder(first.path()), b = filesUnder(second.path());
  ASSERT_FALSE(a.empty());
  EXPECT_TRUE(a.contains("scenes/0.json"));
  EXPECT_TRUE(a.contains("scenes/3.json"));
  ASSERT_EQ(a.size(), b.size());
  for (const auto& [file, bytes] : a) {
    ASSERT_TRUE(b.contains(file)) << file;
    EXPECT_TRUE(bytes == b.at(file)) << file << " differs between two builds";
  }
}

TEST(ContentDeterminism, ARebuildLeavesUnchangedFilesAlone) {
  TemporaryFolder out("makeover-content-c");
  const auto content = makeover::content::buildContent(MAKEOVER_CONTENT_DIR);
  makeover::content::writeContent(content, MAKEOVER_CONTENT_DIR, out.path());
  const fs::path face = out.path() / "art" / "model0-face.svg";
  const auto before = fs::last_write_time(face);
  fs::last_write_time(face, before - std::chrono::hours(1));
  makeover::content::writeContent(content, MAKEOVER_CONTENT_DIR, out.path());
  EXPECT_EQ(fs::last_write_time(face), before - std::chrono::hours(1))
      << "an unchanged picture is not written again, so it is not rasterised again";
}

}  // namespace
