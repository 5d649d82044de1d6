#include "smaller_copies.hpp"

#include <algorithm>
#include <cmath>

#include "art/picture.hpp"

namespace makeover::content {

namespace {

// Pictures with fewer pixels decode in a millisecond or two: a copy would save little.
constexpr long kLeastCopiedPixels = 500'000;
// From this share of its size up the game keeps a picture whole, so a copy would go unused.
constexpr double kLargestCopyScale = 0.75;
// The screens the copies are for, as shares of the reference screen.
constexpr double kScreenShares[] = {1.0, 0.5};

// Which asset names `node` (a component, or a behaviour's fields) names as its strings.
void namedIn(const Json& node, const std::map<std::string, PictureUses>& known,
             std::vector<std::string>& names) {
  if (node.is_string()) {
    if (known.contains(node.get<std::string>())) names.push_back(node.get<std::string>());
  } else if (node.is_structured()) {
    for (const Json& value : node) namedIn(value, known, names);
  }
}

void visit(const Json& object, std::map<std::string, PictureUses>& uses) {
  auto mark = [&](const Json& node, bool PictureUses::*use) {
    std::vector<std::string> names;
    namedIn(node, uses, names);
    for (const std::string& name : names) uses[name].*use = true;
  };
  if (object.contains("sprite")) mark(object["sprite"].value("image", Json()), &PictureUses::world);
  if (object.contains("image"))
    mark(object["image"].value("picture", Json()), &PictureUses::canvas);
  if (object.contains("mask"))
    mark(object["mask"].value("image", Json()), &PictureUses::everyPixel);
  if (object.contains("particles")) {
    mark(object["particles"].value("image", Json()), &PictureUses::everyPixel);
  }
  for (const Json& behaviour : object.value("behaviours", Json::array())) {
    mark(behaviour.value("fields", Json()), &PictureUses::world);
  }
  for (const Json& child : object.value("children", Json::array())) visit(child, uses);
}

}  // namespace

std::map<std::string, PictureUses> pictureUses(const Json& scene) {
  std::map<std::string, PictureUses> uses;
  for (const auto& [name, image] : scene.at("assets").at("images").items()) uses[name];
  for (const Json& object : scene.at("objects")) visit(object, uses);
  return uses;
}

std::vector<CopySize> smallerCopySizes(int width, int height, double pixelsPerUnit,
                                       const PictureUses& uses) {
  std::vector<CopySize> copies;
  if (uses.everyPixel || long{width} * height < kLeastCopiedPixels) return copies;
  std::vector<double> scales;
  for (double share : kScreenShares) {
    if (uses.world) scales.push_back(share * kScreenPixelsPerUnit / pixelsPerUnit);
    if (uses.canvas) scales.push_back(share);
  }
  for (double scale : scales) {
    if (scale >= kLargestCopyScale) continue;
    // Rounded up as the game rounds the sizes it keeps, so that the copy has all it asks for.
    auto side = [scale](int s) {
      return std::max(1, static_cast<int>(std::ceil(s * scale - 1e-6)));
    };
    const CopySize copy{side(width), side(height)};
    if (std::find(copies.begin(), copies.end(), copy) == copies.end()) copies.push_back(copy);
  }
  std::sort(copies.begin(), copies.end(),
            [](const CopySize& a, const CopySize& b) { return a.width < b.width; });
  return copies;
}

}  // namespace makeover::content
