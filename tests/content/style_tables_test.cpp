// Every row of every style table draws, each row its own drawing, and a look-up of a name no
// table knows is answered with the names the table does know.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "art/background_art.hpp"
#include "art/dress_art.hpp"
#include "art/hair_art.hpp"
#include "art/interface_art.hpp"
#include "art/makeup_layers.hpp"
#include "art/portrait_geometry.hpp"
#include "art/tool_art.hpp"
#include "content_error.hpp"

namespace {

using namespace makeover::content;

// Every row is drawn in these same two colours, so a difference between drawings comes from the
// row itself.
const Colour kPink{1, 0.5, 0.7}, kTeal{0.2, 0.75, 0.7};

// The second argument to find is the place, which must open the message: for a family called
// "icon" it would begin with: here: "noSuchStyle" is no icon (known: . Each row's name must then
// appear in it. Another type of exception is not caught and fails the test.
template <typename Painter>
void expectRefusalNamesEveryRow(const StyleTable<Painter>& table) {
  try {
    table.find("noSuchStyle", "here: ");
    ADD_FAILURE() << table.family() << ": the unknown name was found";
  } catch (const ContentError& e) {
    const std::string m = e.what();
    EXPECT_EQ(m.find("here: \"noSuchStyle\" is no " + table.family() + " (known: "), 0u) << m;
    for (const auto& row : table.rows()) {
      EXPECT_NE(m.find(row.name), std::string::npos) << table.family() << ": " << m;
    }
  }
}

// Draws every row and checks each paints something of its own.
template <typename Painter, typename Draw>
void expectEveryRowDrawsItsOwn(const StyleTable<Painter>& table, Draw draw) {
  // An ASSERT here leaves only this helper; the calling test carries on with its next table.
  ASSERT_FALSE(table.rows().empty()) << table.family();
  std::set<std::string> drawings;
  for (const auto& row : table.rows()) {
    SCOPED_TRACE(table.family() + " " + row.name);
    // The caller's draw turns a row's painter into SVG text. Rows are told apart by that text, so
    // any difference in the markup counts.
    const std::string text = draw(row.paint);
    EXPECT_NE(text.find("<path"), std::string::npos);
    EXPECT_TRUE(drawings.insert(text).second) << "draws the same as another row";
  }
  // Every table drawn through this helper has its refusal message checked as well.
  expectRefusalNamesEveryRow(table);
}

TEST(StyleTables, EveryLookRowDraws) {
  const Look look{"", kPink, kTeal};
  expectEveryRowDrawsItsOwn(hairstyles(), [&](const HairStyle& style) {
    Svg svg(hairBounds(), 20);
    // A hairstyle may have no back part, but the front is required. The back is drawn first so
    // that it lies beneath the front.
    if (style.back) style.back(Pen(svg), look);
    style.front(Pen(svg), look);
    return svg.text();
  });
  // Dresses and backgrounds share one painter type, so one loop serves both tables.
  for (const StyleTable<LookPainter>* table : {&dresses(), &backgrounds()}) {
    expectEveryRowDrawsItsOwn(*table, [&](LookPainter paint) {
      Svg svg(Bounds{-5, -6, 5, 6, false}, 20);
      paint(Pen(svg), look);
      return svg.text();
    });
  }
}

TEST(StyleTables, EveryToolLookDrawsWithAWorkingEnd) {
  expectEveryRowDrawsItsOwn(toolLooks(), [&](ToolPainter paint) {
    const ToolArt art = paint("tool", kPink, kTeal);
    EXPECT_GT(art.tipRadius, 0);
    // The working end is towards the upper left of the drawing.
    EXPECT_LT(art.tip.x, art.grabCentre.x);
    // The y axis points up here, so a higher tip has the larger y.
    EXPECT_GT(art.tip.y, art.grabCentre.y);
    return art.picture.svg.text();
  });
}

// A button names its icon; a name the table does not know stops the build.
TEST(StyleTables, EveryIconDrawsAndAnUnknownOneIsRefused) {
  expectEveryRowDrawsItsOwn(icons(), [&](IconPainter paint) {
    Svg svg(Bounds{-1, -1, 1, 1, false}, 100);
    paint(Pen(svg), 0.62, kPink);
    return svg.text();
  });
  EXPECT_THROW(drawRoundButton("button-x", "no such icon", kPink, 100), ContentError);
}

// An eye layer lies inside what the zoom onto its eye shows.
TEST(StyleTables, EveryEyeRegionPaintsInsideTheZoomedView) {
  // Both views are 2.69 wide and 4.78 high, but they are not mirror images about x = 0, so each
  // side is checked against its own.
  const Bounds rightView{0.09, -1.46, 2.78, 3.32, false};
  const Bounds leftView{-3.02, -1.46, -0.33, 3.32, false};
  expectEveryRowDrawsItsOwn(eyeRegions(), [&](EyeRegionPainter paint) -> std::string {
    std::string text;
    // Both eyes are drawn into one text, so a row's drawing is compared as a pair.
    for (Side side : {Side::Right, Side::Left}) {
      const LayerPlan plan = paint({eyeFrame(side), kPink, kTeal, true});
      EXPECT_FALSE(plan.painted.empty());
      // Either an area or lines will do as a source of dots; only a plan with neither fails.
      EXPECT_FALSE(plan.dotArea.empty() && plan.dotLines.empty()) << "no dots to paint it by";
      const Bounds b = boundsOf(plan.painted);
      const Bounds& view = side == Side::Right ? rightView : leftView;
      EXPECT_GE(b.minX, view.minX);
      EXPECT_LE(b.maxX, view.maxX);
      EXPECT_GE(b.minY, view.minY);
      EXPECT_LE(b.maxY, view.maxY);
      text += layerPicture("layer", plan).svg.text();
    }
    return text;
  });
}

TEST(StyleTables, EveryFaceRegionAndMotifPaintsOnTheFace) {
  const Bounds face = boundsOf(face::outline());
  // Compares bounding boxes, not the outline's curve. The assertion comes first because an empty
  // list has no meaningful bounds, and it leaves only this lambda.
  auto onFace = [&](const std::vector<Shape>& painted) {
    ASSERT_FALSE(painted.empty());
    const Bounds b = boundsOf(painted);
    EXPECT_GE(b.minX, face.minX);
    EXPECT_LE(b.maxX, face.maxX);
    EXPECT_GE(b.minY, face.minY);
    EXPECT_LE(b.maxY, face.maxY);
  };
  expectEveryRowDrawsItsOwn(faceRegions(), [&](FaceRegionPainter paint) {
    const LayerPlan plan = paint(kPink, kTeal, true);
    onFace(plan.painted);
    return layerPicture("layer", plan).svg.text();
  });
  expectEveryRowDrawsItsOwn(motifs(), [&](MotifPainter paint) {
    // Every motif is tried at one place and size, the right cheek at 0.8, so the check on the
    // face's bounds covers that placement.
    const std::vector<MotifShape> shapes = paint(face::cheek(Side::Right), 0.8, kPink, kTeal);
    std::vector<Shape> painted;
    painted.reserve(shapes.size());
    // The shapes are copied out without their colours because boundsOf takes plain shapes; the
    // colours are used again when filling.
    for (const MotifShape& s : shapes) painted.push_back(s.shape);
    onFace(painted);
    Svg svg(boundsOf(painted), 100);
    for (const MotifShape& s : shapes) svg.fill(s.shape, s.colour);
    return svg.text();
  });
}

}  // namespace
