/*
 * Lays the models out in a grid on one page, each in a rounded cell with her room behind her. Two
 * pens share the sheet's Svg: `page` draws in sheet coordinates, and `pen` carries the model's own
 * frame to the middle of her cell. The portrait painters therefore run here unchanged.
 */
#include "art/model_sheet.hpp"

#include "art/background_art.hpp"
#include "art/dress_art.hpp"
#include "art/hair_art.hpp"
#include "art/pen.hpp"
#include "art/portrait_art.hpp"
#include "art/portrait_geometry.hpp"

namespace makeover::content {

namespace {

// What the game's camera shows of the model's frame on a 9:16 screen.
constexpr double kViewWidth = 5.625, kViewHeight = 10;
constexpr double kGap = 0.3;
constexpr int kColumns = 5;

}  // namespace

Picture drawModelSheet(const std::string& name, const std::vector<Model>& models) {
  // Rounds up, so a last row that is only partly filled still gets its height: ten models give 14
  // / 5 = 2 rows, eleven give 15 / 5 = 3.
  const int rows = static_cast<int>((models.size() + kColumns - 1) / kColumns);
  const double width = kColumns * kViewWidth + (kColumns + 1) * kGap;
  const double height = rows * kViewHeight + (rows + 1) * kGap;
  Picture sheet{name, Svg(Bounds{0, -height, width, 0, false}, 64)};
  const Pen page(sheet.svg);
  page.fill(shapeOf(roundedRect({width / 2, -height / 2}, width, height, 0.01, 1)),
            Colour{0.97, 0.95, 1});
  for (std::size_t i = 0; i < models.size(); ++i) {
    const int column = static_cast<int>(i) % kColumns, row = static_cast<int>(i) / kColumns;
    // The page's top is y = 0 and rows run down into negative y. Model 6 is in column 1, row 1, so
    // her centre is (0.3 + 5.925 + 2.8125, -(0.3 + 10.3 + 5)) = (9.0375, -15.6).
    const Point centre{kGap + column * (kViewWidth + kGap) + kViewWidth / 2,
                       -(kGap + row * (kViewHeight + kGap) + kViewHeight / 2)};
    const Shape cell = shapeOf(roundedRect(centre, kViewWidth, kViewHeight, 0.35, 8));
    const Pen pen(sheet.svg, 1, centre);
    const Model& m = models[i];
    // Painted back to front inside the clip, which cuts off whatever reaches past the cell. The
    // border waits until the group is closed, or the clip would cut away its outer half.
    page.beginClipped(cell);
    backgrounds().find(m.room.style, m.where("backgrounds.room") + "style: ")(pen, m.room);
    paintBody(pen, m.portrait);
    paintDress(pen, m.portrait.dress, m.where("dress"));
    paintFace(pen, m.portrait);
    paintBrows(pen, m.portrait);
    for (Side s : {Side::Right, Side::Left}) paintIris(pen, eyeFrame(s).centre, m.portrait.iris);
    paintHair(pen, m.portrait.hair, m.where("hair"));
    page.endGroup();
    page.outline(cell, Colour{0.75, 0.6, 0.95}, 0.06);
  }
  return sheet;
}

}  // namespace makeover::content
