#pragma once
// How a picture ships: one lossy WebP file per distinct picture, named after its rasterised
// pixels and its encoding, so that every scene (and every name) that shows the same picture
// refers to the same file. The working files (the SVG and its full PNG, which the coverage
// check reads) stay in the work folder and never ship.

#include <optional>
#include <string>

#include "alpha_mask.hpp"
#include "smaller_copies.hpp"

namespace makeover::content {

// The WebP encoder's settings for a shipped picture: colour quality and alpha quality (0 to
// 100; 100 keeps the alpha lossless), and the near-lossless level (0 to 100; 100 is lossless)
// of the second encoding the packer tries for pictures of few flat colours and thin lines, such
// as guides, tools and buttons, where it keeps whichever file is smaller.
struct ShippedEncoding {
  int quality = 75;
  int alphaQuality = 100;
  int nearLossless = 40;
};

// Lossless alpha for a picture whose opacity varies across much of what it shows (soft makeup,
// glows, veils), where fewer levels of alpha would show as bands; coarse alpha for one whose
// partial opacity is only its anti-aliased edges, where a dozen levels look the same.
ShippedEncoding encodingFor(const AlphaMask& picture);

// "pictures/<16 hex digits>.webp": a hash of the full PNG's bytes and of the encoding,
// relative to the shipped content folder.
// A smaller copy's file is named after its size too.
std::string shippedPictureFile(const std::string& pngBytes, const ShippedEncoding& encoding,
                               std::optional<CopySize> copy = std::nullopt);

}  // namespace makeover::content
