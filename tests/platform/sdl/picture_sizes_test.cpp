// Textures no larger than the screen can show: the scale each picture of a scene is shown at,
// the size kept at that scale, and the smaller copies made of decoded pictures.

#include <gtest/gtest.h>
#include <webp/encode.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fixture_scenes.hpp"
#include "platform/class_registry.hpp"
#include "platform/sdl/picture_header.hpp"
#include "platform/sdl/picture_loader.hpp"
#include "platform/sdl/picture_shrink.hpp"
#include "platform/sdl/shown_scales.hpp"
#include "platform/sdl/surface_rows.hpp"
#include "platform/sdl/webp_decoding.hpp"
#include "platform/sprite_renderer.hpp"
#include "platform/ui.hpp"
#include "support/engine_fixture.hpp"

namespace {

using engine::sdl::KeptSize;

TEST(PictureSizes, KeepsPicturesWholeUnlessMuchSmallerShows) {
  struct Case {
    int width, height;
    float scale;
    KeptSize kept;
  } cases[] = {
      {1000, 500, 1.0f, {1000, 500}},  {1000, 500, 0.8f, {1000, 500}},
      {1000, 500, 0.75f, {1000, 500}}, {1000, 500, 0.5f, {500, 250}},
      {1001, 3, 0.5f, {501, 2}},       {2087, 2176, 0.627f, {1309, 1365}},
      {10, 10, 0.001f, {1, 1}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine::sdl::keptSize(c.width, c.height, c.scale), c.kept)
        << c.width << " x " << c.height << " at " << c.scale;
  }
  // Fitting a file into the size kept: its shape stays, a file that fits already is whole.
  EXPECT_EQ(engine::sdl::fitted(2000, 1000, {500, 500}), (KeptSize{500, 250}));
  EXPECT_EQ(engine::sdl::fitted(400, 200, {500, 250}), (KeptSize{400, 200}));
  EXPECT_EQ(engine::sdl::fitted(400, 200, {}), (KeptSize{400, 200}));
}

SDL_Surface* rgba(int width, int height, const std::vector<Uint8>& pixels) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < height; ++y) {
    const std::size_t rowBytes = 4 * static_cast<std::size_t>(width);
    std::memcpy(engine::sdl::rowOf(*s, y), pixels.data() + rowBytes * static_cast<std::size_t>(y),
                rowBytes);
  }
  return s;
}

std::vector<Uint8> pixelsOf(const SDL_Surface* s) {
  std::vector<Uint8> out;
  for (int y = 0; y < s->h; ++y) {
    const Uint8* row = engine::sdl::rowOf(*s, y);
    out.insert(out.end(), row, row + 4 * static_cast<std::ptrdiff_t>(s->w));
  }
  return out;
}

TEST(PictureSizes, HalvesByAveragingEachBlockAndScalesTheRestSmoothly) {
  // Premultiplied: an opaque white pixel, a clear one and two half-clear greys.
  SDL_Surface* picture = rgba(3, 2, {255, 255, 255, 255, 0,  0,  0,  0,   10, 20, 30, 40,  //
                                     64,  64,  64,  128, 64, 64, 64, 128, 50, 60, 70, 80});
  SDL_Surface* half = engine::sdl::shrunkCopy(picture, {2, 1});
  ASSERT_TRUE(half) << SDL_GetError();
  // The odd column is the average of what lies inside.
  EXPECT_EQ(pixelsOf(half), (std::vector<Uint8>{96, 96, 96, 128, 30, 40, 50, 60}));
  SDL_FreeSurface(half);

  SDL_Surface* same = engine::sdl::shrunkCopy(picture, {3, 2});
  ASSERT_TRUE(same);
  EXPECT_NE(same, picture);  // a copy, the caller's to free
  EXPECT_EQ(pixelsOf(same), pixelsOf(picture));
  SDL_FreeSurface(same);
  SDL_FreeSurface(picture);

  // Between a half and the whole, every output pixel is a blend of its neighbours: a flat
  // picture stays flat.
  std::vector<Uint8> flat;
  for (int i = 0; i < 40 * 40; ++i) flat.insert(flat.end(), {100, 50, 25, 200});
  picture = rgba(40, 40, flat);
  SDL_Surface* smaller = engine::sdl::shrunkCopy(picture, {27, 13});
  ASSERT_TRUE(smaller) << SDL_GetError();
  EXPECT_EQ(smaller->w, 27);
  EXPECT_EQ(smaller->h, 13);
  for (std::size_t i = 0; i < pixelsOf(smaller).size(); i += 4) {
    ASSERT_EQ(pixelsOf(smaller)[i + 3], 200) << i / 4;
  }
  SDL_FreeSurface(smaller);
  SDL_FreeSurface(picture);
}

engine::ImageRef picture(const char* file, int width, int height, float pixelsPerUnit) {
  return std::make_shared<engine::Image>(engine::Image{file, file, width, height, pixelsPerUnit});
}

// Names a picture it may show later.
class LaterPicture : public engine::Behaviour {
 public:
  engine::ImageRef later;
};

TEST(PictureSizes, EachPictureAsLargeAsAnyObjectOfTheSceneShowsIt) {
  testing_support::Engine engine;
  engine.registry.add<LaterPicture>("LaterPicture").field("later", &LaterPicture::later);
  engine::GameObject* model = nullptr;
  engine::Runtime& rt = engine.load([&](engine::Runtime& r) {
    // 192 screen pixels to the unit on a 1080 x 1920 screen.
    r.createObject("backdrop").add<engine::SpriteRenderer>().image =
        picture("backdrop", 1152, 1920, 192);
    model = &r.createObject("model");
    engine::GameObject& face = r.createObject("face", model);
    face.add<engine::SpriteRenderer>().image = picture("face", 2000, 2000, 320);
    // A shrunken copy of the backdrop counts as large as the backdrop itself.
    engine::GameObject& small = r.createObject("small");
    small.setLocalScale({0.25f, 0.25f, 0.25f});
    small.add<engine::SpriteRenderer>().image = picture("backdrop", 1152, 1920, 192);
    // A button of 400 canvas pixels drawn from 500 pixels.
    engine::GameObject& canvas = r.createObject("canvas");
    canvas.add<engine::Canvas>();
    engine::GameObject& button = r.createObject("button", &canvas);
    auto& image = button.add<engine::UiImage>();
    image.picture = picture("button", 500, 500, 1.25f);
    image.size = {400, 400};
    r.createObject("stamp").add<engine::SpriteMask>().image = picture("dab", 256, 256, 400);
    r.createObject("chooser").add<LaterPicture>().later = picture("hair", 1000, 1000, 170);
    // A backdrop for later, of the size and density of the one shown.
    r.createObject("festive").add<LaterPicture>().later = picture("festive", 1152, 1920, 192);
  });
  rt.setGreatestZoom(*model, 2);

  const auto scales = engine::sdl::shownScales(rt, {540, 960});
  EXPECT_FLOAT_EQ(scales.at("backdrop"), 0.5f);
  EXPECT_FLOAT_EQ(scales.at("face"), 96.0f * 2 / 320);  // at the model's zoom
  EXPECT_FLOAT_EQ(scales.at("button"), 0.5f * 400 / 500);
  EXPECT_FLOAT_EQ(scales.at("dab"), 1.0f);      // masks keep every pixel
  EXPECT_FLOAT_EQ(scales.at("hair"), 1.0f);     // 96 * 2 / 170: at the greatest zoom
  EXPECT_FLOAT_EQ(scales.at("festive"), 0.5f);  // as the backdrop it stands in for
  // A large screen shows the whole of each.
  for (const auto& [file, scale] : engine::sdl::shownScales(rt, {1080, 1920})) {
    EXPECT_GE(scale, 0.8f) << file;
  }

  // Zooms multiply down the tree; each scene starts with none.
  engine::GameObject& face = *rt.findObject("face");
  rt.setGreatestZoom(face, 1.5f);
  EXPECT_FLOAT_EQ(rt.greatestZoom(face), 3.0f);
  EXPECT_FLOAT_EQ(rt.greatestZoom(), 3.0f);
  const std::uint64_t changes = rt.zoomChanges();
  std::string error;
  ASSERT_TRUE(rt.loadSceneNow(0, &error)) << error;
  EXPECT_GT(rt.zoomChanges(), changes);
  EXPECT_FLOAT_EQ(rt.greatestZoom(), 1.0f);
  EXPECT_FLOAT_EQ(rt.greatestZoom(*rt.findObject("face")), 1.0f);
}

TEST(PictureSizes, DecodesWebpPicturesPremultipliedAndStraightAtTheirSmallerSize) {
  // Left half opaque red, right half clear, but for a half-clear white top-right pixel.
  const int width = 64, height = 32;
  std::vector<Uint8> pixels;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const bool red = x < width / 2;
      pixels.insert(pixels.end(), {Uint8(red ? 255 : 0), 0, 0, Uint8(red ? 255 : 0)});
    }
  }
  const std::size_t halfClear = 4 * static_cast<std::size_t>(width - 1);
  for (int c = 0; c < 3; ++c) pixels[halfClear + c] = 255;
  pixels[halfClear + 3] = 128;
  uint8_t* encoded = nullptr;
  const std::size_t size =
      WebPEncodeLosslessRGBA(pixels.data(), width, height, 4 * width, &encoded);
  ASSERT_GT(size, 0u);
  const auto decoded = [&](engine::sdl::KeptSize largest) {
    SDL_RWops* in = SDL_RWFromConstMem(encoded, static_cast<int>(size));
    SDL_Surface* surface = engine::sdl::decodeWebp(in, largest);
    SDL_RWclose(in);
    return surface;
  };

  SDL_Surface* smaller = decoded({16, 16});
  ASSERT_TRUE(smaller);
  EXPECT_EQ(smaller->format->format, SDL_PIXELFORMAT_RGBA32);
  EXPECT_EQ(smaller->w, 16);  // its shape kept: 16 x 8
  EXPECT_EQ(smaller->h, 8);
  std::vector<Uint8> got = pixelsOf(smaller);
  SDL_FreeSurface(smaller);
  EXPECT_EQ(std::vector<Uint8>(got.begin(), got.begin() + 4), (std::vector<Uint8>{255, 0, 0, 255}));
  EXPECT_EQ(got.back(), 0);  // the far right stays clear

  // A picture that fits is decoded whole, its colours multiplied by their alpha (rounding
  // down, as SDL's own premultiplied pixels are).
  SDL_Surface* whole = decoded({64, 32});
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->w, width);
  EXPECT_EQ(whole->h, height);
  got = pixelsOf(whole);
  SDL_FreeSurface(whole);
  EXPECT_EQ(std::vector<Uint8>(got.begin() + halfClear, got.begin() + halfClear + 4),
            (std::vector<Uint8>{128, 128, 128, 128}));
  WebPFree(encoded);

  // A stream that is no WebP decodes to nothing.
  const char png[] = "\x89PNG\r\n\x1a\n";
  SDL_RWops* other = SDL_RWFromConstMem(png, sizeof png);
  EXPECT_FALSE(engine::sdl::decodeWebp(other, {8, 8}));
  SDL_RWclose(other);
}

// The first bytes of a PNG file whose header gives `width` x `height` (no pixels follow).
std::string pngHeader(std::uint32_t width, std::uint32_t height) {
  std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  for (std::uint32_t v : {width, height}) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((v >> shift) & 0xff);
  }
  return bytes + std::string("\x08\x06\0\0\0", 5);
}

TEST(PictureSizes, ReadsTheSizeFromTheHeaderOfEachLayout) {
  std::vector<Uint8> rgba(std::size_t{4} * 40 * 30, 255);
  rgba[3] = 0;  // some alpha, so that the lossy layout is the extended one
  std::vector<Uint8> rgb(std::size_t{3} * 40 * 30, 200);
  uint8_t* lossless = nullptr;
  uint8_t* lossyAlpha = nullptr;
  uint8_t* lossy = nullptr;
  const std::size_t losslessSize = WebPEncodeLosslessRGBA(rgba.data(), 40, 30, 160, &lossless);
  const std::size_t lossyAlphaSize = WebPEncodeRGBA(rgba.data(), 40, 30, 160, 80, &lossyAlpha);
  const std::size_t lossySize = WebPEncodeRGB(rgb.data(), 40, 30, 120, 80, &lossy);
  const auto bytes = [](const uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
  };
  const struct {
    const char* what;
    std::string start;
    std::optional<engine::sdl::PictureFormat> format;
  } cases[] = {
      {"lossless WebP", bytes(lossless, losslessSize), engine::sdl::PictureFormat::Webp},
      {"extended WebP", bytes(lossyAlpha, lossyAlphaSize), engine::sdl::PictureFormat::Webp},
      {"lossy WebP", bytes(lossy, lossySize), engine::sdl::PictureFormat::Webp},
      {"PNG", pngHeader(40, 30), engine::sdl::PictureFormat::Png},
      {"QOI", std::string("qoif\0\0\0\x28\0\0\0\x1e\x04\0", 14), engine::sdl::PictureFormat::Qoi},
      {"PNG cut short", pngHeader(40, 30).substr(0, 20), std::nullopt},
      {"a scene", "{\"objects\": []}", std::nullopt},
  };
  WebPFree(lossless);
  WebPFree(lossyAlpha);
  WebPFree(lossy);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto* start = reinterpret_cast<const unsigned char*>(c.start.data());
    const auto header = engine::sdl::readPictureHeader(
        {start, std::min(c.start.size(), engine::sdl::kPictureHeaderBytes)});
    ASSERT_EQ(header.has_value(), c.format.has_value());
    if (!header) continue;
    EXPECT_EQ(header->format, *c.format);
    EXPECT_EQ(header->width, 40);
    EXPECT_EQ(header->height, 30);
  }
}

// A picture is decoded only when its header keeps within the limits and the size its scene
// gives it (a header that asks for gigabytes is refused for the price of its first bytes), and
// a PNG only when its parts all lie within the file.
TEST(PictureSizes, RefusesAPictureBeyondTheLimitsOrItsScenesSizeBeforeDecodingIt) {
  std::ifstream in(sdl_testing::kFixtures / "images" / "disc.png", std::ios::binary);
  const std::string disc{std::istreambuf_iterator<char>(in), {}};  // 64 x 64
  const struct {
    std::string bytes;
    KeptSize declared;
    const char* refusal;  // nullptr: decoded
  } cases[] = {
      {disc, {64, 64}, nullptr},
      {disc, {}, nullptr},
      {disc, {128, 128}, nullptr},  // a smaller copy of the same shape
      {disc, {22, 22}, "is 64 x 64 pixels, larger than the 22 x 22 its scene gives it"},
      {disc, {128, 64}, "is 64 x 64 pixels, not the shape of the 128 x 64 its scene gives it"},
      {pngHeader(100000, 100000),
       {},
       "is 100000 x 100000 pixels, wider or taller than the 16384 pixels a picture may be"},
      {pngHeader(6000, 5000),
       {6000, 5000},
       "is 6000 x 5000 pixels, more than the 24000000 pixels a picture may have"},
      {pngHeader(0, 10), {}, "is 0 x 10 pixels, an empty picture"},
      // A chunk that claims more than the file holds: read on, the decoder would never stop.
      // (The CRC, the length 0x000a1a06 and the type, the type apart: "\x06b" would be one byte.)
      {pngHeader(4, 4) + std::string("\0\0\0\0\0\x0a\x1a\x06"
                                     "bKGD",
                                     12),
       {},
       "is cut short or damaged (a part of it runs past its end)"},
      {disc.substr(0, disc.size() - 12),
       {},
       "is cut short or damaged (a part of it runs past its end)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.refusal ? c.refusal : "decoded");
    engine::sdl::PictureRequest request{"picture", {}};
    request.declared = c.declared;
    SDL_RWops* stream = SDL_RWFromConstMem(c.bytes.data(), static_cast<int>(c.bytes.size()));
    const engine::sdl::DecodedPicture picture = engine::sdl::decodePictureFrom(stream, request);
    EXPECT_EQ(picture.surface != nullptr, c.refusal == nullptr) << picture.error;
    if (picture.surface) SDL_FreeSurface(picture.surface);
    if (c.refusal) {
      EXPECT_EQ(picture.error, c.refusal);
    }
  }
}

}  // namespace
