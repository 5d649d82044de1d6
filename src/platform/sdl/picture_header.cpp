#include "platform/sdl/picture_header.hpp"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/input_limits.hpp"

namespace engine::sdl {

namespace {

using Bytes = std::span<const unsigned char>;

bool startsWith(Bytes bytes, std::size_t at, const char* magic) {
  const std::size_t n = std::strlen(magic);
  return bytes.size() >= at + n && std::memcmp(bytes.data() + at, magic, n) == 0;
}

std::uint32_t bigEndian32(Bytes b, std::size_t at) {
  return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) |
         (std::uint32_t{b[at + 2]} << 8) | std::uint32_t{b[at + 3]};
}

std::uint32_t littleEndian(Bytes b, std::size_t at, int count) {
  std::uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = (value << 8) | b[at + static_cast<std::size_t>(i)];
  return value;
}

std::optional<PictureHeader> sized(PictureFormat format, std::int64_t width, std::int64_t height) {
  return PictureHeader{format, width, height};
}

// RIFF, a size, WEBP, then the first chunk: a lossy frame ("VP8 "), a lossless one ("VP8L") or
// the extended layout's canvas ("VP8X"), each keeping the size in its own way.
std::optional<PictureHeader> webpHeader(Bytes b) {
  if (startsWith(b, 12, "VP8 ")) {
    // Frame tag (3 bytes), start code 9d 01 2a, then 14-bit width and height.
    if (b.size() < 30 || b[23] != 0x9d || b[24] != 0x01 || b[25] != 0x2a) return std::nullopt;
    return sized(PictureFormat::Webp, littleEndian(b, 26, 2) & 0x3fff,
                 littleEndian(b, 28, 2) & 0x3fff);
  }
  if (startsWith(b, 12, "VP8L")) {
    // Signature 0x2f, then width - 1 and height - 1 in 14 bits each.
    if (b.size() < 25 || b[20] != 0x2f) return std::nullopt;
    const std::uint32_t bits = littleEndian(b, 21, 4);
    return sized(PictureFormat::Webp, (bits & 0x3fff) + 1, ((bits >> 14) & 0x3fff) + 1);
  }
  if (startsWith(b, 12, "VP8X")) {
    // Flags (4 bytes), then canvas width - 1 and height - 1 in 24 bits each.
    if (b.size() < 30) return std::nullopt;
    return sized(PictureFormat::Webp, std::int64_t{littleEndian(b, 24, 3)} + 1,
                 std::int64_t{littleEndian(b, 27, 3)} + 1);
  }
  return std::nullopt;
}

}  // namespace

std::optional<PictureHeader> readPictureHeader(Bytes start) {
  if (startsWith(start, 0, "\x89PNG\r\n\x1a\n")) {
    // The first chunk is the header: its length, "IHDR", width and height.
    if (start.size() < 24 || !startsWith(start, 12, "IHDR")) return std::nullopt;
    return sized(PictureFormat::Png, bigEndian32(start, 16), bigEndian32(start, 20));
  }
  if (startsWith(start, 0, "RIFF") && startsWith(start, 8, "WEBP")) return webpHeader(start);
  if (startsWith(start, 0, "qoif")) {
    if (start.size() < 12) return std::nullopt;
    return sized(PictureFormat::Qoi, bigEndian32(start, 4), bigEndian32(start, 8));
  }
  return std::nullopt;
}

std::optional<std::string> pictureSizeProblem(const PictureHeader& header, int declaredWidth,
                                              int declaredHeight) {
  const std::int64_t w = header.width, h = header.height;
  const std::string size = std::to_string(w) + " x " + std::to_string(h) + " pixels";
  if (w <= 0 || h <= 0) return "is " + size + ", an empty picture";
  if (w > limits::kMaxImageSide || h > limits::kMaxImageSide) {
    return "is " + size + ", wider or taller than the " + std::to_string(limits::kMaxImageSide) +
           " pixels a picture may be";
  }
  if (w * h > limits::kMaxPicturePixels) {
    return "is " + size + ", more than the " + std::to_string(limits::kMaxPicturePixels) +
           " pixels a picture may have";
  }
  if (declaredWidth <= 0 || declaredHeight <= 0) return std::nullopt;
  const std::int64_t dw = declaredWidth, dh = declaredHeight;
  const std::string declared =
      std::to_string(dw) + " x " + std::to_string(dh) + " its scene gives it";
  if (w > dw || h > dh) return "is " + size + ", larger than the " + declared;
  // A smaller copy rounds each side to the nearest pixel: its shape is the declared one to
  // within half a pixel a side.
  if (std::abs(w * dh - h * dw) > std::max(dw, dh)) {
    return "is " + size + ", not the shape of the " + declared;
  }
  return std::nullopt;
}

}  // namespace engine::sdl
