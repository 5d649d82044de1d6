// A fixture scene played in a headless game window through SDL's own event queue.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "fixture_scenes.hpp"
#include "platform/collider.hpp"
#include "platform/pointer.hpp"
#include "platform/sdl/game_window.hpp"
#include "platform/sdl/surface_rows.hpp"
#include "support/temporary_folder.hpp"

namespace {

// Keeps its object under the pointer while it is pressed.
struct FollowPointer : engine::Behaviour {
  bool handlesPointer() const override { return true; }
  void onPointerDrag(const engine::PointerEvent& e) override {
    const engine::Vec3 at = runtime().camera().screenToWorld({e.screen.x, e.screen.y, 0});
    gameObject().setWorldPosition({at.x, at.y, gameObject().worldPosition().z});
  }
};

struct CountContacts : engine::Behaviour {
  int contacts = 0;
  void onContact(engine::Collider& other) override {
    if (other.gameObject().name() == "dot") ++contacts;
  }
};

// A silent headless window of this size.
engine::sdl::WindowOptions headlessWindow(int width, int height) {
  engine::sdl::WindowOptions options;
  options.width = width;
  options.height = height;
  options.headless = true;
  options.sound = false;
  return options;
}

class WindowPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    game.registry.add<FollowPointer>("FollowPointer");
    game.registry.add<CountContacts>("CountContacts");
    engine::sdl::WindowError error;
    window = engine::sdl::GameWindow::open(headlessWindow(180, 320), game.log, error);
    ASSERT_TRUE(window) << error.message;
    rt = &game.loadScene(5);
    window->attach(*rt);
  }

  engine::Vec2 screenOf(float x, float y) { return rt->camera().worldToScreen({x, y, 0}); }
  void mouse(Uint32 type, engine::Vec2 at) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = static_cast<Sint32>(at.x);
      e.motion.y = static_cast<Sint32>(at.y);
      e.motion.state = SDL_BUTTON_LMASK;
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = static_cast<Sint32>(at.x);
      e.button.y = static_cast<Sint32>(at.y);
    }
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  }
  void frame() {
    ASSERT_TRUE(window->handleEvents());
    rt->step();
    window->present();
  }
  engine::Vec3 toolAt() { return rt->findObject("tool")->worldPosition(); }
  int contacts() { return rt->findObject("tip")->get<CountContacts>()->contacts; }

  sdl_testing::FixtureGame game;
  std::unique_ptr<engine::sdl::GameWindow> window;
  engine::Runtime* rt = nullptr;
};

TEST_F(WindowPlay, TheToolFollowsTheMouseAndItsTipTouchesTheDot) {
  ASSERT_EQ(rt->screen().width, 180);  // the window's drawable is the runtime's screen
  ASSERT_EQ(rt->screen().height, 320);
  frame();  // set-ups
  mouse(SDL_MOUSEBUTTONDOWN, screenOf(0, -3));
  frame();
  ASSERT_EQ(rt->pressedObject(), rt->findObject("tool"));

  // Up the screen in steps; the tip, 0.8 above the tool, crosses the dot at y = 1.
  for (float y : {-2.0f, -1.0f, 0.0f, 0.5f}) {
    mouse(SDL_MOUSEMOTION, screenOf(0.5f, y));
    frame();
    EXPECT_NEAR(toolAt().x, 0.5f, 0.05f);
    EXPECT_NEAR(toolAt().y, y, 0.05f);
  }
  EXPECT_EQ(contacts(), 0);  // the tip passed beside the dot
  mouse(SDL_MOUSEMOTION, screenOf(0, 0.2f));
  frame();
  EXPECT_EQ(contacts(), 1);

  mouse(SDL_MOUSEBUTTONUP, screenOf(0, 0.2f));
  frame();
  EXPECT_EQ(rt->pressedObject(), nullptr);
  // Released: moving the mouse moves nothing.
  mouse(SDL_MOUSEMOTION, screenOf(-2, -3));
  frame();
  EXPECT_NEAR(toolAt().y, 0.2f, 0.05f);
  EXPECT_EQ(contacts(), 1);
}

// How a window comes to show its first scene.
enum class Opening {
  First,            // opened, then the scene loaded
  AfterTheScene,    // prepared, given the loaded scene, then opened: its pictures decoding
                    // while SDL starts
  WhileSceneLoads,  // prepared, then opened while the scene loads beside it, as the desktop does
};

// The first frame of a fixture scene in a headless window, as RGBA pixels; the lines the game
// logged meanwhile in `logged`.
std::vector<Uint8> firstFrame(Opening opening, int scene, std::vector<std::string>& logged) {
  sdl_testing::FixtureGame game;
  const engine::sdl::WindowOptions options = headlessWindow(90, 160);
  engine::sdl::WindowError error;
  std::unique_ptr<engine::sdl::GameWindow> window =
      opening == Opening::First ? engine::sdl::GameWindow::open(options, game.log, error)
                                : engine::sdl::GameWindow::prepare(options, game.log);
  EXPECT_TRUE(window) << error.message;
  if (!window) return {};
  if (opening == Opening::WhileSceneLoads) {
    EXPECT_TRUE(window->openWhile(
        [&] {
          game.start().setContentDirectory(sdl_testing::kFixtures);
          window->decodeAhead(game.loadScene(scene));
        },
        error))
        << error.message;
    window->attach(*game.runtime);
  } else {
    // Attached before its scene loads.
    game.start().setContentDirectory(sdl_testing::kFixtures);
    window->attach(*game.runtime);
    game.loadScene(scene);
    if (opening == Opening::AfterTheScene) {
      EXPECT_TRUE(window->open(error)) << error.message;
    }
  }
  engine::Runtime& rt = *game.runtime;
  rt.step();
  window->present();
  const testing_support::TemporaryFolder folder("makeover-first-frame");
  const auto file = folder.path() / "first-frame.png";
  std::string why;
  EXPECT_TRUE(window->writeScreenshot(file, why)) << why;
  logged = game.log.takeLines();
  std::vector<Uint8> pixels;
  if (SDL_Surface* shot = IMG_Load(file.string().c_str())) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
    for (int y = 0; y < rgba->h; ++y) {
      const Uint8* row = engine::sdl::rowOf(*rgba, y);
      pixels.insert(pixels.end(), row, row + 4 * static_cast<std::ptrdiff_t>(rgba->w));
    }
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(shot);
  }
  return pixels;
}

TEST(WindowOpening, AWindowOpenedOnceItsSceneIsLoadedOrWhileItLoadsShowsTheSameFirstFrame) {
  // Scene 6 has pictures under masks; scene 0 has text.
  for (int scene : {6, 0}) {
    SCOPED_TRACE("scene " + std::to_string(scene));
    std::vector<std::string> logged;
    const std::vector<Uint8> first = firstFrame(Opening::First, scene, logged);
    ASSERT_EQ(first.size(), 90u * 160 * 4);
    EXPECT_NE(std::count(first.begin(), first.end(), Uint8{0}), std::ssize(first))
        << "the frame shows nothing";
    for (Opening later : {Opening::AfterTheScene, Opening::WhileSceneLoads}) {
      EXPECT_EQ(firstFrame(later, scene, logged), first);
      for (const std::string& line : logged) {
        EXPECT_EQ(line.find("error"), std::string::npos) << line;
      }
    }
  }
}

}  // namespace
