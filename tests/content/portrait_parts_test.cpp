// Every model's portrait parts: one picture per model and part under a stable name, each part
// the same size at the same place for all ten, so a scene can swap one model for another.

#include <gtest/gtest.h>

#include <set>

#include "built_scene.hpp"
#include "description.hpp"
#include "portrait_parts.hpp"
#include "scene_parts.hpp"

namespace {

using namespace makeover::content;

// A scene holding every model's portrait parts.
class PortraitParts : public ::testing::Test {
 protected:
  PortraitParts() { addAllPortraitParts(art, models); }

  const std::vector<Model> models = readModels(MAKEOVER_CONTENT_DIR);
  BuiltScene scene;
  SceneDocument document;
  SceneArt art{scene, document};
};

TEST_F(PortraitParts, EveryModelHasEveryPartAtTheSamePlaceAndSize) {
  ASSERT_EQ(scene.pictures.size(), models.size() * kPortraitParts.size());
  for (PortraitPart part : kPortraitParts) {
    SCOPED_TRACE(std::string(portraitPartKey(part)));
    const Picture& first = art.get(portraitPartName(0, part));
    std::set<std::string> drawings;
    for (std::size_t m = 0; m < models.size(); ++m) {
      const Picture& p = art.get(portraitPartName(m, part));
      EXPECT_EQ(p.name, "model" + std::to_string(m) + "-" + std::string(portraitPartKey(part)));
      EXPECT_EQ(p.svg.width(), first.svg.width());
      EXPECT_EQ(p.svg.height(), first.svg.height());
      EXPECT_EQ(p.centre().x, first.centre().x);
      EXPECT_EQ(p.centre().y, first.centre().y);
      drawings.insert(p.svg.text());
    }
    // Each model's own: no two models share a face, hair, iris...; bodies differ by skin.
    EXPECT_EQ(drawings.size(), models.size());
  }
  // The scene lists them all as images.
  const Json file = document.json();
  EXPECT_TRUE(file["assets"]["images"].contains("model9-hair"));
}

TEST_F(PortraitParts, PlacedPortraitShowsTheChosenModelBackToFront) {
  SceneObject& root = document.object("modle");
  const std::vector<SceneObject*> parts = placePortrait(document, root, art, 4);
  std::vector<std::string> names;
  names.reserve(parts.size());
  for (const SceneObject* o : parts) names.push_back(o->name());
  EXPECT_EQ(names,
            (std::vector<std::string>{"body", "dress", "face", "brows", "iris", "iris", "hair"}));
  const Json file = document.json();
  std::string text = file.dump();
  EXPECT_NE(text.find("\"model4-face\""), std::string::npos);
  EXPECT_EQ(text.find("\"model3-face\"", text.find("\"objects\"")), std::string::npos);

  // A holder of one part's pictures, child n model n's.
  const SceneObject& hairs =
      placePictureHolder(document, root, art, models.size(), PortraitPart::Hair, "hairs");
  ASSERT_EQ(hairs.children().size(), models.size());
  EXPECT_EQ(hairs.children()[7]->name(), "model7");
  EXPECT_NE(document.json().dump().find("\"model7-hair\""), std::string::npos);
}

}  // namespace
