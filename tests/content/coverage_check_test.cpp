// The check after rasterising: each makeup layer's stamps must cover at least 90% of the pixels
// its PNG shows.

#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <filesystem>

#include "alpha_mask.hpp"
#include "content_build.hpp"
#include "content_error.hpp"
#include "support/temporary_folder.hpp"

namespace {

namespace fs = std::filesystem;
using makeover::content::AlphaMask;

// Writes the mask as a grey and alpha picture, white throughout, so only the alpha carries the
// shape. The assertion returns from this helper only, not from the test that calls it.
void writeAlphaPng(const fs::path& file, const AlphaMask& mask) {
  fs::create_directories(file.parent_path());
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(mask.width);
  image.height = static_cast<png_uint_32>(mask.height);
  image.format = PNG_FORMAT_GA;
  std::vector<std::uint8_t> pixels;
  // Two bytes per pixel, grey then alpha, as PNG_FORMAT_GA expects; the buffer must hold width *
  // height pairs in the mask's own order.
  for (std::uint8_t a : mask.alpha) pixels.insert(pixels.end(), {255, a});
  // The row stride of 0 lets libpng work it out from the width, since the rows lie tightly packed.
  ASSERT_TRUE(png_image_write_to_file(&image, file.c_str(), 0, pixels.data(), 0, nullptr))
      << image.message;
}

// Builds the whole content once per test and writes for each coverage job a picture showing
// exactly its painted shapes. Tests start from pictures that should pass and can replace single
// ones.
class CoverageCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    content = makeover::content::buildContent(MAKEOVER_CONTENT_DIR);
    // Every layer's picture as exactly the shapes it paints.
    for (const auto& scene : content.scenes) {
      for (const auto& job : scene.coverage) {
        // Uses 100 pixels to the unit, rounded to the nearest: bounds 0.4 wide give 40 pixels.
        const int w = static_cast<int>(std::lround(job.bounds.width() * 100));
        const int h = static_cast<int>(std::lround(job.bounds.height() * 100));
        writeAlphaPng(out / job.pngFile,
                      makeover::content::rasterise(job.painted, job.bounds, w, h));
      }
    }
  }
  testing_support::TemporaryFolder folder{"makeover-coverage"};
  // Refers into folder, so folder must be declared before it and be constructed first.
  const fs::path& out = folder.path();
  makeover::content::BuiltContent content;
};

TEST_F(CoverageCheck, PassesWhenEveryLayerShowsWhatItsDotsReveal) {
  const auto results = makeover::content::checkCoverage(content, out);
  // Counts results by the file named in their labels, so a layer that drops out of the check is
  // noticed even though the remaining shares are fine.
  const auto modelOne = std::count_if(results.begin(), results.end(), [](const auto& r) {
    return r.label.find("model-one.json") != std::string::npos;
  });
  EXPECT_EQ(modelOne, 20) << "model one: fourteen eye layers, five other layers and the powder";
  const auto spa = std::count_if(results.begin(), results.end(), [](const auto& r) {
    return r.label.find("spa.json") != std::string::npos;
  });
  EXPECT_EQ(spa, 4) << "the spa: cracks, upper lip, lips and face mask";
  for (const auto& r : results) EXPECT_GE(r.share, 0.9) << r.label;
}

TEST_F(CoverageCheck, NamesALayerThatShowsMoreThanItsStampsReveal) {
  // The heart tattoo's picture, opaque to its edges: most of it lies beyond its dots' stamps.
  const auto modelOne = std::find_if(content.scenes.begin(), content.scenes.end(),
                                     [](const auto& scene) { return scene.buildIndex == 3; });
  ASSERT_NE(modelOne, content.scenes.end());
  const auto& jobs = modelOne->coverage;
  const auto heart = std::find_if(jobs.begin(), jobs.end(), [](const auto& j) {
    return j.label.find("(tattoo1)") != std::string::npos;
  });
  ASSERT_NE(heart, jobs.end());
  const auto& job = *heart;
  // 40 x 40 pixels make the 1600 alpha bytes, all fully opaque, over the job's unchanged bounds.
  AlphaMask opaque{40, 40, job.bounds, std::vector<std::uint8_t>(1600, 255)};
  // Overwrites the picture that SetUp wrote for this layer; the others keep their matching shapes,
  // which is why tattoo2 must not appear in the message.
  writeAlphaPng(out / job.pngFile, opaque);
  try {
    makeover::content::checkCoverage(content, out);
    FAIL() << "the check passed";
  } catch (const makeover::content::ContentError& e) {
    const std::string m = e.what();
    EXPECT_NE(m.find("(tattoo1): stamps on all its dots cover"), std::string::npos) << m;
    EXPECT_NE(m.find("of the layer's visible area (art/model-one-face-tattoo1.png), below 90%"),
              std::string::npos)
        << m;
    EXPECT_EQ(m.find("tattoo2"), std::string::npos) << "only the failing layer is named: " << m;
  }
}

TEST(CoveredShare, CountsOnlyVisiblePixelsWithinAStamp) {
  // A 10 x 10 picture over 1 x 1 unit, its left half visible.
  AlphaMask mask{10, 10, {0, 0, 1, 1, false}, std::vector<std::uint8_t>(100, 0)};
  for (int row = 0; row < 10; ++row) {
    // Rows follow one another in the array, so row * 10 + col finds a pixel; columns 0 to 4 span x
    // from 0 to 0.5.
    for (int col = 0; col < 5; ++col) mask.alpha[row * 10 + col] = 200;
  }
  // The large stamp reaches the whole visible half, giving 1. The small one at x 0.75 stays right
  // of 0.51 even if 0.24 is taken as its radius, so it meets only clear pixels and gives 0.
  // Without stamps nothing is covered.
  EXPECT_DOUBLE_EQ(makeover::content::coveredShare(mask, {{0.25, 0.5}}, 2.0, 51), 1.0);
  EXPECT_DOUBLE_EQ(makeover::content::coveredShare(mask, {{0.75, 0.5}}, 0.24, 51), 0.0);
  EXPECT_DOUBLE_EQ(makeover::content::coveredShare(mask, {}, 1.0, 51), 0.0);
  const AlphaMask clear{4, 4, {0, 0, 1, 1, false}, std::vector<std::uint8_t>(16, 0)};
  EXPECT_DOUBLE_EQ(makeover::content::coveredShare(clear, {}, 1.0, 51), 1.0) << "nothing to cover";
}

}  // namespace
