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

// Maps each file's path relative to the folder, with forward slashes, to its contents. Relative
// paths let two builds in different folders be compared key by key.
std::map<std::string, std::string> filesUnder(const fs::path& folder) {
  std::map<std::string, std::string> out;
  for (const auto& e : fs::recursive_directory_iterator(folder)) {
    if (!e.is_regular_file()) continue;
    // Binary mode keeps line endings as they are on disk, so differing bytes cannot be hidden by
    // translation.
    std::ifstream in(e.path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    out[fs::relative(e.path(), folder).generic_string()] = text.str();
  }
  return out;
}

TEST(ContentDeterminism, TwoBuildsOfTheSameDescriptionsWriteTheSameBytes) {
  TemporaryFolder first("makeover-content-a"), second("makeover-content-b");
  // Runs a complete build and adds each scene's JSON under a "scene N" key, so the scenes are
  // compared in memory as well as the files.
  const auto built = [](const fs::path& out) {
    const auto content = makeover::content::buildContent(MAKEOVER_CONTENT_DIR);
    makeover::content::writeContent(content, MAKEOVER_CONTENT_DIR, out / "shipped", out / "work");
    auto files = filesUnder(out);
    for (const auto& s : content.scenes)
      files["scene " + std::to_string(s.buildIndex)] = s.scene.dump();
    return files;
  };
  const auto a = built(first.path()), b = built(second.path());
  ASSERT_FALSE(a.empty());
  EXPECT_TRUE(a.contains("scene 0"));
  EXPECT_TRUE(a.contains("scene 3"));
  EXPECT_TRUE(a.contains("work/art/model0-face.svg"));
  // Equal sizes, together with every key of a being found in b, mean that neither build has a file
  // the other lacks.
  ASSERT_EQ(a.size(), b.size());
  for (const auto& [file, bytes] : a) {
    ASSERT_TRUE(b.contains(file)) << file;
    // Compared inside EXPECT_TRUE so that a difference prints the file's name and not both files'
    // contents.
    EXPECT_TRUE(bytes == b.at(file)) << file << " differs between two builds";
  }
}

TEST(ContentDeterminism, ARebuildLeavesUnchangedFilesAlone) {
  TemporaryFolder out("makeover-content-c");
  const auto content = makeover::content::buildContent(MAKEOVER_CONTENT_DIR);
  makeover::content::writeContent(content, MAKEOVER_CONTENT_DIR, out.path() / "shipped",
                                  out.path() / "work");
  const fs::path face = out.path() / "work" / "art" / "model0-face.svg";
  const auto before = fs::last_write_time(face);
  // Sets the time back an hour so that a second write would show clearly, even on a file system
  // with coarse time stamps.
  fs::last_write_time(face, before - std::chrono::hours(1));
  makeover::content::writeContent(content, MAKEOVER_CONTENT_DIR, out.path() / "shipped",
                                  out.path() / "work");
  EXPECT_EQ(fs::last_write_time(face), before - std::chrono::hours(1))
      << "an unchanged picture is not written again, so it is not rasterised again";
}

}  // namespace
