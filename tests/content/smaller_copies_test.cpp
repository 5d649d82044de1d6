// Which copies a shipped picture gets: the sizes the reference screen and one of half its
// height show it at, for the way its scene shows it, and none where they would go unused.

#include <gtest/gtest.h>

#include <vector>

#include "smaller_copies.hpp"

namespace {

using makeover::content::CopySize;
using makeover::content::PictureUses;

TEST(SmallerCopies, FollowHowTheSceneShowsThePicture) {
  struct Case {
    const char* what;
    int width, height;
    double pixelsPerUnit;
    PictureUses uses;
    std::vector<CopySize> copies;
  };
  // The flags are, in order, world, canvas and everyPixel, the last being set for masks.
  const PictureUses world{true, false, false}, canvas{false, true, false};
  // World copies scale by the target pixels per unit, 192 for the reference screen and 96 for the
  // half-height one, rounded up. At 320 per unit, 2087 x 192 / 320 = 1252.2 gives 1253, and 96
  // gives 627. A picture already at 192 needs only the half copy.
  const std::vector<Case> cases = {
      {"drawn for a zoom: both screens", 2087, 2176, 320, world, {{627, 653}, {1253, 1306}}},
      {"drawn for the reference screen", 1152, 1920, 192, world, {{576, 960}}},
      {"coarser than the reference screen", 1428, 1067, 160, world, {{857, 641}}},
      {"on the canvas", 1080, 700, 1, canvas, {{540, 350}}},
      {"a mask too", 2087, 2176, 320, {true, false, true}, {}},
      {"small", 600, 600, 320, world, {}},
      {"shown nowhere", 2087, 2176, 320, {}, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(makeover::content::smallerCopySizes(c.width, c.height, c.pixelsPerUnit, c.uses),
              c.copies)
        << c.what;
  }
}

TEST(SmallerCopies, TellSpritesAndSwappedPicturesFromCanvasPicturesAndMasks) {
  // One object shows "face" as its sprite and names "face2" only in a behaviour's field; its child
  // shows "button" on the canvas with "stamp" as the mask.
  const makeover::content::Json scene = {
      {"assets", {{"images", {{"face", {}}, {"face2", {}}, {"button", {}}, {"stamp", {}}}}}},
      {"objects",
       {{{"sprite", {{"image", "face"}}},
         {"behaviours", {{{"class", "Swap"}, {"fields", {{"faces", {"face2"}}}}}}},
         {"children", {{{"image", {{"picture", "button"}}}, {"mask", {{"image", "stamp"}}}}}}}}}};
  const auto uses = makeover::content::pictureUses(scene);
  EXPECT_TRUE(uses.at("face").world);
  // Found through the behaviour's field alone: a picture that may be swapped in later needs the
  // same copies as the sprite it replaces.
  EXPECT_TRUE(uses.at("face2").world);
  EXPECT_TRUE(uses.at("button").canvas && !uses.at("button").world);
  EXPECT_TRUE(uses.at("stamp").everyPixel);
}

}  // namespace
