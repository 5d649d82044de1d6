// Frames drawn one after another, each drawn again only where it changed, compared pixel by
// pixel with frames drawn whole: masked layers as stamps come, stay and go against reference
// frames (fixtures/expected) drawn by the first, plain implementation of the masks (every frame
// drawn whole, every layer laid over the whole of its area); a scene in motion against the same
// frames drawn by a renderer of their own.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fixture_scenes.hpp"
#include "platform/particle_effect.hpp"
#include "platform/sdl/offscreen_renderer.hpp"
#include "platform/sdl/surface_rows.hpp"
#include "platform/sprite_renderer.hpp"
#include "platform/ui.hpp"

namespace {

using engine::sdl::Pixels;
using engine::sdl::Rgba;

// Not a multiple of any tile size, and not quite 9:16.
constexpr int kSequenceWidth = 270;
constexpr int kSequenceHeight = 486;

Pixels readPng(const std::filesystem::path& file) {
  Pixels out;
  SDL_Surface* loaded = IMG_Load(file.string().c_str());
  if (!loaded) return out;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return out;
  out.width = rgba->w;
  out.height = rgba->h;
  for (int y = 0; y < rgba->h; ++y) {
    const Uint8* pixel = engine::sdl::rowOf(*rgba, y);
    for (int x = 0; x < rgba->w; ++x, pixel += 4) {
      out.rows.push_back({pixel[0], pixel[1], pixel[2], pixel[3]});
    }
  }
  SDL_FreeSurface(rgba);
  return out;
}

// Pixels that differ by more than two levels in a channel.
::testing::AssertionResult matches(const Pixels& frame, const Pixels& expected,
                                   const std::string& name) {
  if (expected.width != frame.width || expected.height != frame.height) {
    return ::testing::AssertionFailure() << name << ": not the frame's size";
  }
  int wrong = 0;
  std::string first;
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      const Rgba a = frame.at(x, y), b = expected.at(x, y);
      const int most = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
      if (most <= 2) continue;
      if (wrong++ == 0) {
        first = "first at (" + std::to_string(x) + ", " + std::to_string(y) +
                "): " + std::to_string(a.r) + "," + std::to_string(a.g) + "," +
                std::to_string(a.b) + " instead of " + std::to_string(b.r) + "," +
                std::to_string(b.g) + "," + std::to_string(b.b);
      }
    }
  }
  if (wrong == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << name << ": " << wrong << " pixels differ, " << first;
}

::testing::AssertionResult matchesReference(const Pixels& frame, const char* name) {
  return matches(frame, readPng(sdl_testing::kFixtures / "expected" / name), name);
}

// The fixture game and an offscreen renderer that keeps its frames from one capture to the
// next.
class RendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    renderer = engine::sdl::OffscreenRenderer::open(game.log, error);
    ASSERT_TRUE(renderer) << error;
  }

  sdl_testing::FixtureGame game;
  std::string error;
  std::unique_ptr<engine::sdl::OffscreenRenderer> renderer;
};
using MaskedLayers = RendererTest;
using KeptFrames = RendererTest;

// Stamps inside a zoomed face's layers and at their edges, across the screen's edges and on a
// layer partly off screen; two Inside runs apart, an Outside run, layers beyond the face.
TEST_F(MaskedLayers, MatchTheirReferenceFramesAsStampsComeStayAndGo) {
  engine::Runtime& rt = game.loadScene(6);
  auto frame = [&] {
    auto pixels =
        renderer->capture(rt, sdl_testing::kFixtures, kSequenceWidth, kSequenceHeight, error);
    EXPECT_TRUE(pixels) << error;
    return pixels.value_or(Pixels{});
  };
  EXPECT_TRUE(matchesReference(frame(), "masked-1.png"));

  // Stamps added one frame after another, as a stroke makes them.
  engine::GameObject& stamps = *rt.findObject("stamps");
  engine::GameObject& cheek = *rt.findObject("cheek");
  for (float x : {-0.45f, -0.25f, -0.05f, 0.15f}) {
    engine::GameObject& more = rt.instantiate(cheek, {0, 0, 0});
    more.setParent(&stamps, false);
    more.setLocalPosition({x, -0.35f, 0});
    frame();
  }
  rt.instantiate(cheek, {-1.6f, 3.4f, 0});  // at the sky's lower edge, at the zoom's scale
  const Pixels grown = frame();
  EXPECT_TRUE(matchesReference(grown, "masked-2.png"));
  EXPECT_TRUE(matchesReference(frame(), "masked-2.png"));  // the same frame once more

  // A stamp goes, another moves.
  rt.destroyImmediate(*rt.findObject("top left"));
  rt.findObject("turned")->setLocalPosition({-0.9f, 0.9f, 0});
  EXPECT_TRUE(matchesReference(frame(), "masked-3.png"));
}

// Particles, a tool and stamps on the move, a fill, a text and a tint that change: every frame
// is drawn again only where it differs from the one before. Fields that behaviours set (a
// sprite's picture, drawing flag and order, a stamp's picture) and the camera change with
// nothing else moving, so that nothing the renderer keeps between frames outlives them.
TEST_F(KeptFrames, MatchTheSameFramesDrawnWhole) {
  engine::sdl::OffscreenRenderer& kept = *renderer;
  engine::Runtime& rt = game.loadScene(0);
  engine::GameObject& brush = *rt.findObject("brush");
  engine::GameObject& stamp = *rt.findObject("stamp");
  auto& fill = rt.findObject("loading fill")->get<engine::UiImage>()->fill;
  auto& model = *rt.findObject("model")->get<engine::SpriteRenderer>();
  auto& blush = *rt.findObject("blush")->get<engine::SpriteRenderer>();
  auto& brushSprite = *brush.get<engine::SpriteRenderer>();
  const std::vector<engine::GameObject*> laid = rt.findObject("stamps")->children();
  auto& lastStamp = *laid.back()->get<engine::SpriteMask>();
  const auto& sparkles = *rt.findObject("sparkles")->get<engine::ParticleEffect>();
  for (int frame = 1; frame <= 48; ++frame) {
    rt.step();
    const bool still = frame >= 40 && frame <= 46;
    const auto along = static_cast<float>(frame);
    if (!still) brush.setLocalPosition({1.35f - 0.05f * along, -0.95f + 0.02f * along, 0});
    if (frame % 4 == 0 && frame < 30) rt.instantiate(stamp, {1.3f - 0.05f * along, -0.1f, 0});
    if (!still) fill = 0.3f + 0.01f * static_cast<float>(frame);
    if (frame == 20) rt.findObject("title")->get<engine::Text>()->text = "Done!";
    if (frame == 26) brushSprite.color.a = 0.5f;
    if (frame == 30) rt.destroyImmediate(stamp);
    if (frame == 38) rt.findObject("next")->setActive(false);
    // Pictures whose textures keep one size whatever shows them: the particles' keeps all its
    // pixels, as a stamp's does; the face shows as large in the blush's place.
    if (frame == 40) laid[1]->setLocalPosition({-0.85f, -0.45f, 0});
    if (frame == 41) lastStamp.image = sparkles.image;  // a stamp of another shape
    if (frame == 42) blush.image = model.image;
    if (frame == 43) model.drawn = false;
    if (frame == 44) brushSprite.sortingOrder = model.sortingOrder - 1;
    if (frame == 45) rt.camera().position.x += 0.3f;
    if (frame == 46) lastStamp.image = nullptr;
    if (frame == 47) model.drawn = true;
    if (frame == 48) laid[1]->parent()->setLocalPosition({0.2f, 0.1f, 0});
    auto shown = kept.capture(rt, sdl_testing::kFixtures, kSequenceWidth, kSequenceHeight, error);
    ASSERT_TRUE(shown) << error;
    if (frame % 6 != 0 && !still) continue;
    auto whole = engine::sdl::OffscreenRenderer::open(game.log, error);
    ASSERT_TRUE(whole) << error;
    auto expected =
        whole->capture(rt, sdl_testing::kFixtures, kSequenceWidth, kSequenceHeight, error);
    ASSERT_TRUE(expected) << error;
    EXPECT_TRUE(matches(*shown, *expected, "frame " + std::to_string(frame)));
  }
}

// An opaque picture over the whole target hides all under it, which is then left out; one that
// lets anything through hides nothing. Drawn one after another, the frames match the same frames
// drawn whole as the cover changes and goes.
TEST_F(KeptFrames, AnOpaqueCoverLeavesOutOnlyWhatItHides) {
  engine::Runtime& rt = game.loadScene(0);
  auto capture = [&](engine::sdl::OffscreenRenderer& r) {
    auto pixels = r.capture(rt, sdl_testing::kFixtures, kSequenceWidth, kSequenceHeight, error);
    EXPECT_TRUE(pixels) << error;
    return pixels.value_or(Pixels{});
  };
  auto whole = [&] {
    auto fresh = engine::sdl::OffscreenRenderer::open(game.log, error);
    EXPECT_TRUE(fresh) << error;
    return fresh ? capture(*fresh) : Pixels{};
  };
  // Pictures the scene does not name, so that their textures keep one size however they show.
  const auto opaque =
      std::make_shared<engine::Image>(engine::Image{"white", "images/white.png", 4, 4, 4});
  const auto seeThrough =
      std::make_shared<engine::Image>(engine::Image{"disc", "images/disc.png", 64, 64, 64});
  engine::GameObject& interface = *rt.findObject("interface");
  engine::GameObject& cover = rt.createObject("cover", &interface);
  auto& image = cover.add<engine::UiImage>();
  image.size = {1300, 2300};  // beyond the canvas on every side
  // The cover as it is, everything else hidden.
  std::vector<engine::GameObject*> others;
  for (engine::GameObject* o : rt.objects()) {
    if (o != &cover && o != &interface) others.push_back(o);
  }
  auto alone = [&] {
    for (engine::GameObject* o : others) o->setActive(false);
    Pixels pixels = whole();
    for (engine::GameObject* o : others) o->setActive(true);
    return pixels;
  };
  capture(*renderer);

  struct Case {
    const char* what;
    std::function<void()> change;
    bool hides;
  };
  const std::vector<Case> cases = {
      {"opaque", [&] { image.picture = opaque; }, true},
      {"a see-through picture", [&] { image.picture = seeThrough; }, false},
      {"opaque again", [&] { image.picture = opaque; }, true},
      {"tinted see-through", [&] { image.color.a = 0.5f; }, false},
      {"untinted", [&] { image.color.a = 1; }, true},
      {"partly filled",
       [&] {
         image.fillMethod = engine::FillMethod::Horizontal;
         image.fill = 0.5f;
       },
       false},
      {"wholly filled", [&] { image.fill = 1; }, true},
      {"gone", [&] { cover.setActive(false); }, false},
  };
  for (const Case& c : cases) {
    rt.step();
    c.change();
    const Pixels shown = capture(*renderer);
    EXPECT_TRUE(matches(shown, whole(), c.what));
    EXPECT_EQ(static_cast<bool>(matches(shown, alone(), c.what)), c.hides) << c.what;
  }
}

}  // namespace
