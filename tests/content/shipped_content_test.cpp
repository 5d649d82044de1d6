// The built content folder is what ships: the scene files are compressed, every picture a
// scene names is there as WebP, each distinct picture is stored once (the scenes that show it all
// name the same file), and none of the pipeline's working files (SVG sources, full PNGs) is among
// it.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include "platform/gzip_text.hpp"
#include "platform/input_limits.hpp"

namespace {

namespace fs = std::filesystem;
const fs::path kShipped = MAKEOVER_TEST_BUILT_CONTENT;

// Reads in binary mode so that no byte is translated. A file that cannot be opened gives an empty
// string, not an error, and the callers notice it by its size or its missing signature.
std::string bytesOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A scene file ships compressed.
nlohmann::json sceneOf(const fs::path& file) {
  const std::string bytes = bytesOf(file);
  EXPECT_TRUE(engine::isGzipped(bytes)) << file << " is not compressed";
  std::string error;
  // Inflates under the engine's own limit for content files, so a scene that exceeds it is
  // reported here.
  const auto text = engine::inflateGzip(bytes, engine::limits::kMaxContentFileBytes, error);
  EXPECT_TRUE(text) << file << ": " << error;
  // A failed inflation is already recorded above. The "{}" lets parsing go on, and the callers'
  // at("assets") then throws, which ends that test.
  return nlohmann::json::parse(text.value_or("{}"));
}

// Every picture file the scenes name (their smaller copies too), with the scenes and asset
// names that name it.
std::map<std::string, std::set<std::string>> namedPictures() {
  // Keyed by file, so a picture shared by several scenes is one entry with several users.
  std::map<std::string, std::set<std::string>> named;
  for (const auto& entry : fs::directory_iterator(kShipped / "scenes")) {
    const auto scene = sceneOf(entry.path());
    for (const auto& [name, image] : scene.at("assets").at("images").items()) {
      // The form "scene file: asset name" matters: the home button check matches on the ending ":
      // button-home". The " (smaller)" suffix below keeps reduced copies out of that match.
      const std::string user = entry.path().filename().string() + ": " + name;
      named[image.at("file").get<std::string>()].insert(user);
      for (const auto& copy : image.value("smaller", nlohmann::json::array())) {
        named[copy.at("file").get<std::string>()].insert(user + " (smaller)");
      }
    }
  }
  return named;
}

// The size a WebP file's header gives, in any of its three layouts.
std::pair<int, int> webpSize(const std::string& bytes) {
  // Goes through unsigned char because a byte of 0x80 or more could otherwise turn negative and
  // spoil the bits it is combined with.
  auto byte = [&](std::size_t at) {
    return static_cast<int>(static_cast<unsigned char>(bytes[at]));
  };
  // The highest offset read below is 29. A missing or cut-off file gives 0 x 0, which matches no
  // real copy's size.
  if (bytes.size() < 30) return {0, 0};
  // The first chunk's tag follows the 12-byte RIFF header and tells which layout the rest has.
  const std::string layout = bytes.substr(12, 4);
  if (layout == "VP8X") {
    // The extended layout stores each side less one in 24 bits, low byte first: 7F 02 00 is 639,
    // so the side is 640.
    return {1 + (byte(24) | byte(25) << 8 | byte(26) << 16),
            1 + (byte(27) | byte(28) << 8 | byte(29) << 16)};
  }
  // The lossy layout stores the sides as they are, in 14 bits each. The mask drops the two scaling
  // bits above them.
  if (layout == "VP8 ")
    return {(byte(26) | byte(27) << 8) & 0x3fff, (byte(28) | byte(29) << 8) & 0x3fff};
  if (layout == "VP8L") {
    // The lossless layout packs both sides, each less one, into consecutive 14-bit fields after a
    // signature byte at offset 20.
    const int bits = byte(21) | byte(22) << 8 | byte(23) << 16 | byte(24) << 24;
    return {1 + (bits & 0x3fff), 1 + ((bits >> 14) & 0x3fff)};
  }
  return {0, 0};
}

TEST(ShippedContent, EveryPictureASceneNamesShipsAsWebP) {
  const auto named = namedPictures();
  // A floor on the count, so that scenes naming hardly any pictures cannot pass the loop
  // unnoticed.
  ASSERT_GT(named.size(), 100u);
  for (const auto& [file, users] : named) {
    const std::string bytes = bytesOf(kShipped / file);
    // Stops the test before substr(8, 4), which would throw on the empty string a missing file
    // gives.
    ASSERT_GE(bytes.size(), 12u) << file << " (" << *users.begin() << ") is missing";
    EXPECT_TRUE(bytes.starts_with("RIFF") && bytes.substr(8, 4) == "WEBP")
        << file << " is no WebP picture";
  }
}

TEST(ShippedContent, LargePicturesShipWithSmallerCopiesOfTheSizesTheScenesGive) {
  int copies = 0;
  for (const auto& entry : fs::directory_iterator(kShipped / "scenes")) {
    const auto scene = sceneOf(entry.path());
    for (const auto& [name, image] : scene.at("assets").at("images").items()) {
      for (const auto& copy : image.value("smaller", nlohmann::json::array())) {
        // Counted once for each mention in a scene, so a copy shared by several scenes adds
        // several to the total.
        ++copies;
        const std::pair size{copy.at("width").get<int>(), copy.at("height").get<int>()};
        EXPECT_LT(size.first, image.at("width").get<int>()) << name;
        // Compares the size the scene states with the one in the file's own header, so a stale or
        // wrongly scaled copy fails even if its name is right.
        EXPECT_EQ(webpSize(bytesOf(kShipped / copy.at("file").get<std::string>())), size) << name;
      }
    }
  }
  EXPECT_GT(copies, 100) << "the faces, hair, bodies and rooms of the model scenes at least";
}

TEST(ShippedContent, EverySceneHasMusicThatShipsAndTheVoiceLinesAreVoices) {
  int scenes = 0, voices = 0;
  for (const auto& entry : fs::directory_iterator(kShipped / "scenes")) {
    ++scenes;
    int loops = 0;
    const nlohmann::json scene = sceneOf(entry.path());
    for (const auto& [name, sound] : scene.at("assets").at("sounds").items()) {
      const std::string file = sound.at("file").get<std::string>();
      // A sound without a group counts as an effect.
      const std::string group = sound.value("group", "effects");
      // Holds both ways: music must lie in the music folder, and nothing else may.
      EXPECT_EQ(file.starts_with("music/"), group == "music") << entry.path() << ": " << name;
      voices += group == "voices" ? 1 : 0;
      if (group != "music") continue;
      ++loops;
      const std::string bytes = bytesOf(kShipped / file);
      EXPECT_TRUE(bytes.starts_with("OggS")) << file;
      EXPECT_LT(bytes.size(), 100'000u) << file << ": a short loop at a modest rate";
    }
    EXPECT_GE(loops, 1) << entry.path();
  }
  EXPECT_EQ(scenes, 13);
  EXPECT_GT(voices, 5) << "the spa's, the foundation's and the endings' voice lines";
}

TEST(ShippedContent, EachDistinctPictureIsStoredOnceAndUsed) {
  const auto named = namedPictures();
  // Maps a picture's whole contents to the first file found holding them. try_emplace leaves that
  // entry alone on a repeat, so the message can name both files.
  std::map<std::string, fs::path> byBytes;
  for (const auto& entry : fs::directory_iterator(kShipped / "pictures")) {
    // Built in the form the scenes use for their file names, since it is looked up among them as
    // plain text.
    const std::string relative = "pictures/" + entry.path().filename().string();
    EXPECT_TRUE(named.contains(relative)) << relative << " ships but no scene shows it";
    const auto [first, fresh] = byBytes.try_emplace(bytesOf(entry.path()), entry.path());
    EXPECT_TRUE(fresh) << entry.path() << " holds the same picture as " << first->second;
  }
  // The interface is shared: the home button is one file for every scene that shows it.
  std::set<std::string> homeButtons;
  for (const auto& [file, users] : named) {
    for (const std::string& user : users) {
      if (user.ends_with(": button-home")) homeButtons.insert(file);
    }
  }
  EXPECT_EQ(homeButtons.size(), 1u);
}

TEST(ShippedContent, NoWorkingFileShips) {
  for (const auto& entry : fs::recursive_directory_iterator(kShipped)) {
    if (!entry.is_regular_file()) continue;
    const fs::path relative = fs::relative(entry.path(), kShipped);
    EXPECT_NE(entry.path().extension(), ".svg") << relative;
    EXPECT_NE(entry.path().extension(), ".sh") << relative;
    // Looks at the first component below the shipped folder, so a top-level art folder fails
    // through any file inside it, while a deeper folder of that name does not.
    EXPECT_NE(*relative.begin(), "art") << relative;
  }
}

}  // namespace
