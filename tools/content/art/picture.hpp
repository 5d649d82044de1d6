#pragma once
// One picture of the game: its asset name and its drawing. Its working files are art/<name>.svg
// in the content work folder, rasterised next to it as art/<name>.png, which the scene names
// until shipping names the WebP file it ships as (shipped_picture.hpp).

#include <string>
#include <vector>

#include "platform/camera.hpp"
#include "platform/ui.hpp"
#include "scene_document.hpp"
#include "svg.hpp"

namespace makeover::content {

// Screen pixels per world unit in the reference window (1080 x 1920), unzoomed. A picture that
// is never zoomed needs no finer drawing: the game would only scale the extra pixels away.
inline constexpr double kScreenPixelsPerUnit =
    engine::Canvas::kReferenceHeight / (2 * engine::Camera::kHalfHeight);

struct Picture {
  std::string name;
  Svg svg;

  std::string svgFile() const { return "art/" + name + ".svg"; }
  std::string pngFile() const { return "art/" + name + ".png"; }
  ImageAsset asset() const {
    return {name, pngFile(), svg.width(), svg.height(), svg.pixelsPerUnit()};
  }
  // Where a sprite of this picture sits in its parent's frame: the centre of its bounds.
  Point centre() const { return svg.bounds().centre(); }
  // For interface pictures drawn in canvas pixels: their size there.
  Json canvasSize() const { return Json::array({svg.bounds().width(), svg.bounds().height()}); }
};

// A four-pointed sparkle.
Ring sparkle(Point centre, double size, double rotationDegrees = 0);
// `count` points inside `within` (at least `margin` from each other), the same every time.
std::vector<Point> scattered(const std::vector<Shape>& within, int count, double margin,
                             unsigned seed);

}  // namespace makeover::content
