// A fixture scene played in a headless game window through SDL's own event queue.

#include <SDL.h>
#include <gtest/gtest.h>

#include "fixture_scenes.hpp"
#include "platform/collider.hpp"
#include "platform/pointer.hpp"
#include "platform/sdl/game_window.hpp"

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

class WindowPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    game.registry.add<FollowPointer>("FollowPointer");
    game.registry.add<CountContacts>("CountContacts");
    engine::sdl::WindowOptions options;
    options.width = 180;
    options.height = 320;
    options.headless = true;
    options.sound = false;
    engine::sdl::WindowError error;
    window = engine::sdl::GameWindow::open(options, game.log, error);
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

}  // namespace
