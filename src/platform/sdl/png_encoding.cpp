#include "platform/sdl/png_encoding.hpp"

#include <libdeflate.h>
#include <png.h>

#include <csetjmp>
#include <cstring>
#include <memory>
#include <vector>

namespace engine::sdl {

namespace {

void appendBytes(png_structp png, png_bytep data, png_size_t size) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), size);
}

void flushNothing(png_structp) {}

void keepMessage(png_structp png, png_const_charp message) {
  *static_cast<std::string*>(png_get_error_ptr(png)) = message;
  png_longjmp(png, 1);
}

void ignoreWarning(png_structp, png_const_charp) {}

struct FreeCompressor {
  void operator()(libdeflate_compressor* c) const { libdeflate_free_compressor(c); }
};

// The image data of a PNG file: each row unfiltered after its filter byte, as one zlib stream
// compressed at libdeflate's fastest level (about half the time of zlib's fastest, for a file a
// little smaller); empty when it cannot be made.
std::vector<unsigned char> imageData(const Pixels& pixels) {
  const std::size_t rowBytes = static_cast<std::size_t>(pixels.width) * 4;
  std::vector<unsigned char> rows((rowBytes + 1) * static_cast<std::size_t>(pixels.height));
  for (int y = 0; y < pixels.height; ++y) {
    unsigned char* row = rows.data() + (rowBytes + 1) * static_cast<std::size_t>(y);
    row[0] = PNG_FILTER_VALUE_NONE;
    std::memcpy(row + 1, pixels.rows.data() + static_cast<std::size_t>(y) * pixels.width, rowBytes);
  }
  const std::unique_ptr<libdeflate_compressor, FreeCompressor> compressor(
      libdeflate_alloc_compressor(1));
  if (!compressor) return {};
  std::vector<unsigned char> out(libdeflate_zlib_compress_bound(compressor.get(), rows.size()));
  out.resize(
      libdeflate_zlib_compress(compressor.get(), rows.data(), rows.size(), out.data(), out.size()));
  return out;
}

}  // namespace

std::optional<std::string> encodePng(const Pixels& pixels, std::string& error) {
  const std::vector<unsigned char> data = imageData(pixels);
  if (data.empty()) {
    error = "out of memory for the PNG encoder";
    return std::nullopt;
  }
  std::string message = "the PNG encoder failed";
  png_structp png =
      png_create_write_struct(PNG_LIBPNG_VER_STRING, &message, keepMessage, ignoreWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    error = "out of memory for the PNG encoder";
    return std::nullopt;
  }
  std::string bytes;
  // libpng reports its errors by a long jump back here; nothing with a destructor is made
  // between this point and the file's end.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    error = message;
    return std::nullopt;
  }
  // libpng writes the signature and the chunks around the image data compressed above.
  png_set_write_fn(png, &bytes, appendBytes, flushNothing);
  png_set_IHDR(png, info, static_cast<png_uint_32>(pixels.width),
               static_cast<png_uint_32>(pixels.height), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_write_chunk(png, reinterpret_cast<png_const_bytep>("IDAT"), data.data(), data.size());
  png_write_chunk(png, reinterpret_cast<png_const_bytep>("IEND"), nullptr, 0);
  png_destroy_write_struct(&png, &info);
  return bytes;
}

}  // namespace engine::sdl
