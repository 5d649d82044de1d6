#pragma once
// The smaller copies a large picture ships with, so that a screen that shows it small decodes
// only the pixels it shows (the game picks the smallest copy with all it needs): one at the size
// the reference screen (1080 x 1920) shows it unzoomed and one at the size a screen of half its
// height does, where that is well below the picture's own. World pictures show at the screen's
// pixels per unit over their own, interface pictures at the screen's share of the canvas; masks
// and particles keep every pixel, and so do small pictures, which decode quickly anyway.

#include <map>
#include <string>
#include <vector>

#include "scene_document.hpp"

namespace makeover::content {

// How a scene shows a picture: in the world (a sprite, or a picture a behaviour swaps in), on
// the interface canvas, or where every pixel counts (a mask or a particle).
struct PictureUses {
  bool world = false;
  bool canvas = false;
  bool everyPixel = false;
};

// How the scene file's objects show each of its images, by asset name.
std::map<std::string, PictureUses> pictureUses(const Json& scene);

struct CopySize {
  int width = 0;
  int height = 0;
  friend bool operator==(const CopySize&, const CopySize&) = default;
};

// The copies a picture of `width` x `height` at `pixelsPerUnit` ships with, smallest first;
// none for one too small to be worth it or shown only where every pixel counts.
std::vector<CopySize> smallerCopySizes(int width, int height, double pixelsPerUnit,
                                       const PictureUses& uses);

}  // namespace makeover::content
