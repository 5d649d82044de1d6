#pragma once
#include "platform/sdl/backend_only.hpp"
// What a picture file says of itself in its first bytes: its format (PNG, WebP in any of its
// three layouts, QOI) and its size in pixels. Read before anything is decoded, so that a picture
// too large for memory, or larger than its scene gives it, is refused for the price of a few
// bytes instead of the gigabytes its decoding would ask for.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace engine::sdl {

enum class PictureFormat { Png, Webp, Qoi };

struct PictureHeader {
  PictureFormat format = PictureFormat::Png;
  std::int64_t width = 0;
  std::int64_t height = 0;
};

// The bytes of a file's start that tell its format and size.
inline constexpr std::size_t kPictureHeaderBytes = 30;

// The header in `start` (the file's first bytes, up to kPictureHeaderBytes); nothing when they
// are no PNG, WebP or QOI picture's, or too few to tell.
std::optional<PictureHeader> readPictureHeader(std::span<const unsigned char> start);

// Why a picture of this header cannot be decoded, if it cannot: more pixels than
// limits::kMaxPicturePixels or a side beyond limits::kMaxImageSide, or, where the scene gives a
// size (`declaredWidth` > 0), larger than it or of another shape. A picture may be smaller than
// its scene gives it when it keeps its shape (to a pixel): a copy with fewer pixels for a small
// screen is drawn at the size the scene gives.
std::optional<std::string> pictureSizeProblem(const PictureHeader& header, int declaredWidth,
                                              int declaredHeight);

}  // namespace engine::sdl
