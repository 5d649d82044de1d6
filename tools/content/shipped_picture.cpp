#include "shipped_picture.hpp"

#include <cstdint>
#include <cstdio>

namespace makeover::content {

namespace {

// FNV-1a, 64 bits: the same on every compiler and machine.
std::uint64_t contentHash(const std::string& bytes) {
  std::uint64_t h = 14695981039346656037ull;
  for (unsigned char c : bytes) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

// Above this share of its visible pixels partly transparent, a picture keeps its alpha whole.
constexpr double kSoftShare = 0.25;
constexpr int kEdgeAlphaQuality = 50;  // about a dozen levels of alpha

}  // namespace

ShippedEncoding encodingFor(const AlphaMask& picture) {
  std::size_t visible = 0, partial = 0;
  for (std::uint8_t a : picture.alpha) {
    visible += a > 0;
    partial += a > 0 && a < 255;
  }
  ShippedEncoding encoding;
  if (static_cast<double>(partial) <= kSoftShare * static_cast<double>(visible)) {
    encoding.alphaQuality = kEdgeAlphaQuality;
  }
  return encoding;
}

std::string shippedPictureFile(const std::string& pngBytes, const ShippedEncoding& encoding,
                               std::optional<CopySize> copy) {
  std::string recipe = "webp q" + std::to_string(encoding.quality) + " a" +
                       std::to_string(encoding.alphaQuality) + " n" +
                       std::to_string(encoding.nearLossless);
  if (copy) recipe += " " + std::to_string(copy->width) + "x" + std::to_string(copy->height);
  recipe += "\n";
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx",
                static_cast<unsigned long long>(contentHash(recipe + pngBytes)));
  return std::string("pictures/") + hex + ".webp";
}

}  // namespace makeover::content
