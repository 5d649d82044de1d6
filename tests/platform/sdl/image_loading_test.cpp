// Pictures decoded ahead on worker threads (or, without workers, a frame at a time) and made
// into textures as frames end; a picture a frame needs loads at once, however far the loader
// has come.

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "fixture_scenes.hpp"
#include "platform/log.hpp"
#include "platform/sdl/image_cache.hpp"
#include "platform/sdl/picture_header.hpp"
#include "platform/sdl/picture_loader.hpp"
#include "platform/sdl/premultiplied_texture.hpp"
#include "platform/sdl/sdl_library.hpp"
#include "platform/sdl/surface_rows.hpp"
#include "platform/sdl/textured_quad.hpp"
#include "platform/sdl/window.hpp"
#include "support/temporary_folder.hpp"

namespace {

using engine::Vec2;
using engine::sdl::DecodedPicture;
using engine::sdl::ImageCache;
using engine::sdl::PictureLoader;
using engine::sdl::PictureRequest;

const char* const kPictures[] = {"backdrop", "bar", "blush", "brush", "disc", "face", "ring"};

std::filesystem::path fileOf(const char* name) {
  return sdl_testing::kFixtures / "images" / (std::string(name) + ".png");
}

std::vector<PictureRequest> allPictures() {
  std::vector<PictureRequest> requests;
  for (const char* name : kPictures) requests.push_back({fileOf(name), {}});
  return requests;
}

std::pair<int, int> sizeOf(SDL_Texture* texture) {
  int w = 0, h = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
  return {w, h};
}

// The size a picture was kept at, from its texture and the part of it the texture holds.
std::pair<int, int> keptSizeOf(ImageCache& cache, const engine::Image& image) {
  const auto [w, h] = sizeOf(cache.texture(image));
  const engine::sdl::UnitRect part = cache.shownPart(image);
  return {static_cast<int>(std::lround(static_cast<float>(w) / (part.max.x - part.min.x))),
          static_cast<int>(std::lround(static_cast<float>(h) / (part.max.y - part.min.y)))};
}

std::size_t bytesOf(SDL_Texture* texture) {
  const auto [w, h] = sizeOf(texture);
  return static_cast<std::size_t>(w) * h * 4;
}

// A fixture's picture at the size its file has (16 x 16 when there is no such file).
engine::ImageRef imageOf(const char* name) {
  unsigned char start[engine::sdl::kPictureHeaderBytes] = {};
  std::ifstream(fileOf(name), std::ios::binary).read(reinterpret_cast<char*>(start), sizeof start);
  const auto header = engine::sdl::readPictureHeader(start);
  const int width = header ? static_cast<int>(header->width) : 16;
  const int height = header ? static_cast<int>(header->height) : 16;
  return std::make_shared<engine::Image>(
      engine::Image{name, "images/" + std::string(name) + ".png", width, height, 16});
}

TEST(PictureLoader, GivesEveryPictureAskedForPremultipliedWithOrWithoutWorkers) {
  for (int workers : {0, 1, 3}) {
    PictureLoader loader(workers);
    const std::vector<PictureRequest> files = allPictures();
    loader.ask(files);
    loader.ask(files);  // asked twice, decoded once
    // One taken at once, whether it is waiting, being decoded or done.
    DecodedPicture face = loader.take({fileOf("face"), {}});
    ASSERT_TRUE(face.surface) << face.error;
    EXPECT_EQ(face.surface->format->format, SDL_PIXELFORMAT_RGBA32);
    SDL_FreeSurface(face.surface);
    std::size_t ready = 0;
    for (int round = 0; round < 1000 && ready < files.size() - 1; ++round) {
      loader.decodeOneAhead();
      while (auto next = loader.takeNextReady()) {
        auto& [file, picture] = *next;
        EXPECT_NE(file, fileOf("face"));
        ASSERT_TRUE(picture.surface) << file << ": " << picture.error;
        SDL_FreeSurface(picture.surface);
        ++ready;
      }
      if (workers > 0) SDL_Delay(1);
    }
    EXPECT_EQ(ready, files.size() - 1) << workers << " workers";
  }
}

TEST(PictureLoader, HandsOutOtherPicturesWhileTheOneAskedForIsBeingDecoded) {
  // With one worker the caller decodes much of what the next frame needs itself.
  for (int workers : {1, 3}) {
    PictureLoader loader(workers);
    std::vector<PictureRequest> files = allPictures();
    for (PictureRequest& file : files) file.forNextFrame = true;
    loader.ask(files);
    // Asking for each in turn until it comes gives every picture exactly once.
    std::set<std::filesystem::path> seen;
    for (const PictureRequest& wanted : files) {
      while (!seen.contains(wanted.file)) {
        auto [file, picture] = loader.takeOrAnother(wanted);
        ASSERT_TRUE(picture.surface) << file << ": " << picture.error;
        SDL_FreeSurface(picture.surface);
        EXPECT_TRUE(seen.insert(file).second) << file << " handed out twice";
      }
    }
    EXPECT_EQ(seen.size(), files.size()) << workers << " workers";
    EXPECT_FALSE(loader.takeNextReady());
  }
}

TEST(PictureLoader, DecodesAheadOnlyWhileWhatIsNotTakenStaysWithinItsBytes) {
  // One byte: the worker decodes one picture, then waits until it is taken.
  PictureLoader loader(1, 1);
  const std::vector<PictureRequest> files = allPictures();
  loader.ask(files);
  // Counted while nothing is taken: each take lets the worker decode the next.
  std::size_t taken = 0;
  for (int round = 0; round < 1000 && taken < files.size(); ++round) {
    SDL_Delay(5);
    EXPECT_LE(loader.readyCount(), 1u) << "decoded ahead beyond the bytes allowed";
    while (auto next = loader.takeNextReady()) {
      SDL_FreeSurface(next->second.surface);
      ++taken;
    }
  }
  EXPECT_EQ(taken, files.size());
}

TEST(PictureLoader, AskingOnlyForSomeKeepsWhatIsDecodedOfThemAndDropsTheRest) {
  PictureLoader loader(0);
  const std::vector<PictureRequest> files = allPictures();
  loader.ask(files);
  while (loader.decodeOneAhead()) {
  }
  // Two decoded ones, one of them asked first now, and one not decoded yet.
  const PictureRequest white{sdl_testing::kFixtures / "images" / "white.png", {}};
  loader.askOnly({files[4], white, files[1]});
  EXPECT_TRUE(loader.decodeOneAhead()) << "the new one is decoded";
  EXPECT_FALSE(loader.decodeOneAhead()) << "the kept ones are not decoded again";
  std::vector<std::filesystem::path> handedOut;
  while (auto next = loader.takeNextReady()) {
    ASSERT_TRUE(next->second.surface) << next->second.error;
    SDL_FreeSurface(next->second.surface);
    handedOut.push_back(next->first);
  }
  EXPECT_EQ(handedOut, (std::vector{files[1].file, files[4].file, white.file}));
}

TEST(PictureLoader, TellsWhetherEveryPixelIsOpaque) {
  for (const auto& [name, opaque] : {std::pair{"white", true}, std::pair{"backdrop", true},
                                     std::pair{"disc", false}, std::pair{"face", false}}) {
    const DecodedPicture picture = engine::sdl::decodePicture({fileOf(name), {}});
    ASSERT_TRUE(picture.surface) << name << ": " << picture.error;
    EXPECT_EQ(picture.opaque, opaque) << name;
    SDL_FreeSurface(picture.surface);
  }
}

TEST(PictureLoader, MultipliesEachColourByItsAlpha) {
  // Straight alpha shown through the premultiplied blend would brighten every soft edge.
  SDL_Surface* straight = SDL_CreateRGBSurfaceWithFormat(0, 3, 1, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_TRUE(straight) << SDL_GetError();
  const Uint8 pixels[] = {255, 200, 100, 128, 10, 20, 30, 0, 40, 50, 60, 255};
  std::memcpy(straight->pixels, pixels, sizeof pixels);
  const testing_support::TemporaryFolder folder("makeover-premultiplied");
  const std::filesystem::path file = folder.path() / "straight.png";
  ASSERT_EQ(IMG_SavePNG(straight, file.string().c_str()), 0) << IMG_GetError();
  SDL_FreeSurface(straight);

  const DecodedPicture picture = engine::sdl::decodePicture({file, {}});
  ASSERT_TRUE(picture.surface) << picture.error;
  ASSERT_EQ(picture.surface->format->format, SDL_PIXELFORMAT_RGBA32);
  const auto* got = static_cast<const Uint8*>(picture.surface->pixels);
  const std::vector<Uint8> decoded(got, got + sizeof pixels);
  SDL_FreeSurface(picture.surface);
  EXPECT_EQ(decoded, (std::vector<Uint8>{128, 100, 50, 128, 0, 0, 0, 0, 40, 50, 60, 255}));
}

TEST(PictureLoader, DecodesTheSmallestCopyThatHasEveryPixelKept) {
  // The picture red at 64 x 32, a green copy at 32 x 16 and a blue one at 16 x 8.
  const testing_support::TemporaryFolder folder("makeover-copies");
  auto save = [&](const char* name, int width, Uint8 r, Uint8 g, Uint8 b) {
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormat(0, width, width / 2, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, 255));
    std::filesystem::path file = folder.path() / name;
    EXPECT_EQ(IMG_SavePNG(s, file.string().c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
    return file;
  };
  PictureRequest request{save("full.png", 64, 255, 0, 0), {}, {64, 32}};
  request.smaller = {{save("half.png", 32, 0, 255, 0), {32, 16}},
                     {save("quarter.png", 16, 0, 0, 255), {16, 8}}};
  struct Case {
    engine::sdl::KeptSize largest;
    std::pair<int, int> size;
    Uint8 red, green, blue;
  };
  for (const Case& c : {Case{{}, {64, 32}, 255, 0, 0}, Case{{40, 20}, {40, 20}, 255, 0, 0},
                        Case{{32, 16}, {32, 16}, 0, 255, 0}, Case{{20, 10}, {20, 10}, 0, 255, 0},
                        Case{{16, 8}, {16, 8}, 0, 0, 255}, Case{{4, 2}, {4, 2}, 0, 0, 255}}) {
    SCOPED_TRACE(std::to_string(c.largest.width) + " x " + std::to_string(c.largest.height));
    request.largest = c.largest;
    const DecodedPicture picture = engine::sdl::decodePicture(request);
    ASSERT_TRUE(picture.surface) << picture.error;
    EXPECT_EQ(std::pair(picture.surface->w, picture.surface->h), c.size);
    const auto* pixel = static_cast<const Uint8*>(picture.surface->pixels);
    EXPECT_EQ(std::tuple(pixel[0], pixel[1], pixel[2]), std::tuple(c.red, c.green, c.blue));
    SDL_FreeSurface(picture.surface);
  }
  // A copy that cannot be read is an error that names it.
  request.smaller[0].file = folder.path() / "gone.png";
  request.largest = {32, 16};
  const DecodedPicture missing = engine::sdl::decodePicture(request);
  EXPECT_FALSE(missing.surface);
  EXPECT_NE(missing.error.find("gone.png"), std::string::npos) << missing.error;
}

TEST(PictureLoader, SaysWhyAFileIsNoPicture) {
  PictureLoader loader(1);
  loader.ask({{sdl_testing::kFixtures / "scenes" / "0.json", {}}, {"/no/such/picture.png", {}}});
  const DecodedPicture text = loader.take({sdl_testing::kFixtures / "scenes" / "0.json", {}});
  EXPECT_FALSE(text.surface);
  EXPECT_NE(text.error.find("not a picture"), std::string::npos) << text.error;
  const DecodedPicture missing = loader.take({"/no/such/picture.png", {}});
  EXPECT_NE(missing.error.find("cannot be read"), std::string::npos) << missing.error;
  loader.cancel();  // nothing left behind
  EXPECT_FALSE(loader.takeNextReady());
}

// An image cache over the fixtures' pictures, on a small hidden window.
class ImageCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(screen.open(), std::nullopt);
    log.setEcho(false);
    cache = std::make_unique<ImageCache>(screen.renderer(), log);
    cache->setContentDirectory(sdl_testing::kFixtures);
  }

  // Ends frames until `count` pictures are textures, or a thousand frames have gone by.
  void endFramesUntilLoaded(std::size_t count) {
    for (int frame = 0; frame < 1000 && cache->loadedCount() < count; ++frame) {
      cache->endFrame();
      SDL_Delay(1);
    }
  }

  sdl_testing::HiddenWindow screen;
  engine::Log log;
  std::unique_ptr<ImageCache> cache;
};

TEST_F(ImageCacheTest, LoadsTheScenesPicturesAheadAsFramesEndAndLetsGoOfTheOldScenes) {
  ImageCache& cache = *this->cache;

  std::vector<engine::ImageRef> first;
  for (const char* name : kPictures) first.push_back(imageOf(name));
  cache.prepareScene({}, first);
  EXPECT_TRUE(cache.texture(*first[3]));  // needed by the frame: there at once
  endFramesUntilLoaded(first.size());
  EXPECT_EQ(cache.loadedCount(), first.size());

  const std::uint64_t releases = cache.releases();
  cache.prepareScene({}, {first[0], imageOf("white")});
  EXPECT_EQ(cache.loadedCount(), 1u);
  EXPECT_GT(cache.releases(), releases);
  EXPECT_TRUE(cache.texture(*imageOf("white")));
  EXPECT_FALSE(cache.texture(*imageOf("no-such-picture")));
  EXPECT_TRUE(cache.failure("images/no-such-picture.png"));
}

// A picture the first frame was to show but did not draw (something hid it) is made once that
// frame has been shown, not before: making it then would hold the frame back.
TEST_F(ImageCacheTest, MakesNothingAheadAsAScenesFirstFrameEnds) {
  ImageCache& cache = *this->cache;
  const engine::ImageRef drawn = imageOf("face"), hidden = imageOf("disc");
  cache.prepareScene({drawn, hidden}, {});
  SDL_Delay(50);  // both decoded, so that the frame makes no other while it waits for one
  EXPECT_TRUE(cache.texture(*drawn));
  cache.endFrame();
  EXPECT_EQ(cache.loadedCount(), 1u);
  endFramesUntilLoaded(2);
  EXPECT_EQ(cache.loadedCount(), 2u);
}

TEST_F(ImageCacheTest, MakesTexturesNoLargerThanTheirScaleAndAgainWhenALargerOneIsAsked) {
  ImageCache& cache = *this->cache;

  // As large as their files.
  const auto face =
      std::make_shared<engine::Image>(engine::Image{"face", "images/face.png", 300, 360, 100});
  const auto disc =
      std::make_shared<engine::Image>(engine::Image{"disc", "images/disc.png", 64, 64, 100});
  cache.prepareScene({face}, {disc}, {{face->file, 0.5f}, {disc->file, 0.25f}});
  EXPECT_EQ(keptSizeOf(cache, *face), std::make_pair(150, 180));
  endFramesUntilLoaded(2);
  EXPECT_EQ(keptSizeOf(cache, *disc), std::make_pair(16, 16));  // decoded ahead, smaller
  EXPECT_EQ(cache.loadedBytes(), bytesOf(cache.texture(*face)) + bytesOf(cache.texture(*disc)));

  // A larger screen: the face is made again whole; the disc, asked no larger, stays.
  const std::uint64_t releases = cache.releases();
  cache.prepareScene({face}, {disc}, {{disc->file, 0.25f}});
  EXPECT_EQ(cache.releases(), releases + 1);
  EXPECT_EQ(keptSizeOf(cache, *face), std::make_pair(300, 360));
  EXPECT_EQ(keptSizeOf(cache, *disc), std::make_pair(16, 16));
}

// A shot takes what was decoded ahead of it only at the size it asks: one decoded for another
// zoom is decoded again, so that the shot draws what it would with nothing decoded ahead.
TEST_F(ImageCacheTest, AShotTakesWhatWasDecodedAheadOnlyAtTheSizeItAsks) {
  ImageCache& cache = *this->cache;
  const auto face =
      std::make_shared<engine::Image>(engine::Image{"face", "images/face.png", 300, 360, 100});
  const auto disc =
      std::make_shared<engine::Image>(engine::Image{"disc", "images/disc.png", 64, 64, 100});
  cache.decodeAhead({face, disc}, {{face->file, 0.25f}, {disc->file, 0.25f}});
  cache.decodeAhead({face, disc}, {{disc->file, 0.25f}});  // the face now whole
  SDL_Delay(50);
  cache.prepareScene({face, disc}, {}, {{face->file, 0.5f}, {disc->file, 0.25f}});
  EXPECT_EQ(keptSizeOf(cache, *disc), std::make_pair(16, 16));
  EXPECT_EQ(keptSizeOf(cache, *face), std::make_pair(150, 180));
}

TEST_F(ImageCacheTest, ATextureHoldsOnlyThePartThatShowsAndDrawsTheSamePixels) {
  // A block of colour, one of its pixels half clear, inside clear margins of unequal widths.
  const int width = 64, height = 48;
  SDL_Surface* picture =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_TRUE(picture) << SDL_GetError();
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<Uint32*>(engine::sdl::rowOf(*picture, y));
    for (int x = 0; x < width; ++x) {
      const bool inside = x >= 10 && x < 30 && y >= 5 && y < 25;
      row[x] = inside ? SDL_MapRGBA(picture->format, Uint8(8 * x), Uint8(9 * y), 200, 255) : 0;
    }
  }
  reinterpret_cast<Uint32*>(engine::sdl::rowOf(*picture, 24))[29] =
      SDL_MapRGBA(picture->format, 255, 255, 255, 128);
  const testing_support::TemporaryFolder temporary("makeover-shown-part");
  ASSERT_EQ(IMG_SavePNG(picture, (temporary.path() / "block.png").string().c_str()), 0);
  cache->setContentDirectory(temporary.path());
  const auto block =
      std::make_shared<engine::Image>(engine::Image{"block", "block.png", width, height, 100});

  // The texture holds the block and a clear pixel around it.
  SDL_Texture* texture = cache->texture(*block);
  ASSERT_TRUE(texture);
  EXPECT_EQ(sizeOf(texture), std::make_pair(22, 22));
  EXPECT_EQ(keptSizeOf(*cache, *block), std::make_pair(width, height));

  // Drawn over that part of the picture's place, scaled, turned, or filled in part, it makes
  // the pixels the whole picture makes over the whole place.
  std::string error;
  SDL_Renderer* renderer = screen.renderer();
  SDL_Texture* whole = engine::sdl::premultipliedTexture(renderer, picture, error);
  ASSERT_TRUE(whole) << error;
  const int size = 96;
  SDL_Texture* target =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size, size);
  auto drawn = [&](SDL_Texture* t, const engine::sdl::Quad& quad,
                   const std::vector<Vec2>& polygon) {
    SDL_SetRenderTarget(renderer, target);
    SDL_SetRenderDrawColor(renderer, 30, 60, 90, 255);
    SDL_RenderClear(renderer);
    engine::sdl::drawPolygon(renderer, t, quad, polygon, engine::Color{1, 1, 1, 0.8f});
    std::vector<Uint32> pixels(static_cast<std::size_t>(size) * static_cast<std::size_t>(size));
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), 4 * size);
    return pixels;
  };
  const engine::sdl::UnitRect part = cache->shownPart(*block);
  const std::vector<Vec2> half = {{0, 0}, {0.3f, 0}, {0.3f, 1}, {0, 1}};
  for (const auto& [quad, polygon] : std::vector<std::pair<engine::sdl::Quad, std::vector<Vec2>>>{
           {{{3, 7}, {90, 0}, {0, 70}}, engine::sdl::kUnitSquare},
           {{{20, 4}, {50, 30}, {-25, 40}}, engine::sdl::kUnitSquare},
           {{{1.5f, 2.25f}, {150, 0}, {0, 110}}, half}}) {
    const std::vector<Uint32> expected = drawn(whole, quad, polygon);
    const std::vector<Uint32> got =
        drawn(texture, engine::sdl::partOf(quad, part), engine::sdl::polygonWithin(polygon, part));
    for (std::size_t i = 0; i < expected.size(); ++i) {
      for (int shift = 0; shift < 32; shift += 8) {
        ASSERT_NEAR(int((expected[i] >> shift) & 255), int((got[i] >> shift) & 255), 1)
            << "pixel " << i % size << "," << i / size;
      }
    }
  }
  SDL_DestroyTexture(target);
  SDL_DestroyTexture(whole);
  SDL_FreeSurface(picture);
}

TEST_F(ImageCacheTest, MakesWhatTheNextFrameShowsAtItsSizeNowThenAtItsFullSizeInPlace) {
  ImageCache& cache = *this->cache;
  auto framesUntil = [&](auto done) {
    for (int frame = 0; frame < 1000 && !done(); ++frame) {
      cache.endFrame();
      SDL_Delay(1);
    }
    return done();
  };
  // A picture large enough to be worth making twice, and a small one the next frame shows.
  const testing_support::TemporaryFolder temporary("makeover-sizes");
  const std::filesystem::path& folder = temporary.path();
  SDL_Surface* wide = SDL_CreateRGBSurfaceWithFormat(0, 2048, 2048, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_TRUE(wide) << SDL_GetError();
  SDL_FillRect(wide, nullptr, SDL_MapRGBA(wide->format, 200, 100, 50, 255));
  ASSERT_EQ(IMG_SavePNG(wide, (folder / "big.png").string().c_str()), 0) << IMG_GetError();
  SDL_FreeSurface(wide);
  std::filesystem::copy_file(fileOf("disc"), folder / "disc.png",
                             std::filesystem::copy_options::overwrite_existing);
  cache.setContentDirectory(folder);
  const auto big =
      std::make_shared<engine::Image>(engine::Image{"big", "big.png", 2048, 2048, 100});
  const auto disc = std::make_shared<engine::Image>(engine::Image{"disc", "disc.png", 64, 64, 100});

  // The scene zooms to half size later; the next frame shows a quarter, and the disc.
  cache.prepareScene({big, disc}, {}, {{big->file, 0.5f}, {disc->file, 0.5f}},
                     {{big->file, 0.25f}, {disc->file, 0.25f}});
  EXPECT_EQ(sizeOf(cache.texture(*big)), std::make_pair(512, 512));
  EXPECT_EQ(sizeOf(cache.texture(*disc)), std::make_pair(32, 32));  // saves too little
  std::uint64_t releases = cache.releases();
  EXPECT_TRUE(framesUntil([&] { return sizeOf(cache.texture(*big)).first == 1024; }));
  EXPECT_EQ(cache.releases(), releases + 1);  // the smaller one, which the masks may name
  EXPECT_EQ(cache.loadedBytes(), (1024u * 1024 + 32 * 32) * 4);

  // A greater zoom stated later: what the frame has is enough for now and stays, until the
  // whole picture is there.
  releases = cache.releases();
  cache.prepareScene({big}, {}, {}, {{big->file, 0.5f}});
  EXPECT_EQ(cache.releases(), releases + 1);  // the disc, no longer named
  EXPECT_EQ(sizeOf(cache.texture(*big)), std::make_pair(1024, 1024));
  EXPECT_TRUE(framesUntil([&] { return sizeOf(cache.texture(*big)).first == 2048; }));
  EXPECT_EQ(cache.loadedBytes(), 2048u * 2048 * 4);
  cache.setContentDirectory(sdl_testing::kFixtures);
  std::filesystem::remove_all(folder);
}

}  // namespace
