/*
 * Feeds made-up SDL events to a PointerInput one at a time and checks the pointer event that comes
 * back, or that none does. Whether an event counts depends on the press held from earlier ones, so
 * the order of the steps in a script matters. Each script starts with a new PointerInput and must
 * end with nothing held. The last test ends a press through release() in place of a button event.
 */
#include "platform/sdl/pointer_input.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using engine::PointerEvent;
using engine::PointerPhase;
using engine::Vec2;

// Motion and button events lie in different members of the SDL_Event union, so the type picks
// which one is filled; `button` goes unused for a motion.
SDL_Event mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
  }
  return e;
}

// `x` and `y` are fractions of the drawable, not pixels: 0.5 and 0.25 come out as 100 and 100 in a
// 200 x 400 space.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// A mouse press that SDL made up from a touch.
SDL_Event fromTouch(Uint32 type, int x, int y) {
  // The mouse id is all that sets this event apart from a real left button or motion.
  return mouse(type, x, y, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
}

struct Step {
  SDL_Event event;
  // Empty when the event must give no pointer event at all.
  std::optional<PointerEvent> expected;
};

PointerEvent at(PointerPhase phase, float x, float y) {
  return {phase, Vec2{x, y}};
}

TEST(PointerInput, MouseAndTouchMakeOnePointer) {
  using P = PointerPhase;
  // A 200 x 400 drawable in a window of half its size (a high-density display).
  const engine::sdl::PointerSpace space{200, 400, [](float x, float y) {
                                          // Applies to mouse positions alone: a press at 10, 20 is
                                          // expected at 20, 40, while a finger's fractions are
                                          // multiplied by 200 and 400 directly.
                                          return Vec2{2 * x, 2 * y};
                                        }};
  struct Script {
    std::string what;
    std::vector<Step> steps;
  };
  const Script scripts[] = {
      {"a mouse drag, in drawable pixels",
       {{mouse(SDL_MOUSEMOTION, 5, 5), std::nullopt},
        {mouse(SDL_MOUSEBUTTONDOWN, 10, 20), at(P::Down, 20, 40)},
        {mouse(SDL_MOUSEMOTION, 15, 25), at(P::Move, 30, 50)},
        {mouse(SDL_MOUSEBUTTONUP, 15, 25), at(P::Up, 30, 50)}}},
      {"other buttons do nothing",
       {{mouse(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_RIGHT), std::nullopt},
        {mouse(SDL_MOUSEMOTION, 15, 25), std::nullopt}}},
      // SDL sends the mouse event it makes up before the touch's own.
      {"a touch counts once, in pixels from SDL's 0..1",
       {{fromTouch(SDL_MOUSEBUTTONDOWN, 50, 50), std::nullopt},
        {finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f), at(P::Down, 100, 100)},
        {fromTouch(SDL_MOUSEMOTION, 75, 100), std::nullopt},
        {finger(SDL_FINGERMOTION, 7, 0.75f, 0.5f), at(P::Move, 150, 200)},
        {fromTouch(SDL_MOUSEBUTTONUP, 75, 100), std::nullopt},
        {finger(SDL_FINGERUP, 7, 0.75f, 0.5f), at(P::Up, 150, 200)}}},
      {"the first finger owns the pointer",
       {{finger(SDL_FINGERDOWN, 1, 0.1f, 0.1f), at(P::Down, 20, 40)},
        {finger(SDL_FINGERDOWN, 2, 0.9f, 0.9f), std::nullopt},
        {finger(SDL_FINGERMOTION, 2, 0.8f, 0.8f), std::nullopt},
        {finger(SDL_FINGERUP, 2, 0.8f, 0.8f), std::nullopt},
        {finger(SDL_FINGERUP, 1, 0.2f, 0.2f), at(P::Up, 40, 80)}}},
      {"the mouse is ignored during a touch, and a touch during a mouse press",
       {{finger(SDL_FINGERDOWN, 1, 0.1f, 0.1f), at(P::Down, 20, 40)},
        {mouse(SDL_MOUSEBUTTONDOWN, 10, 10), std::nullopt},
        {mouse(SDL_MOUSEBUTTONUP, 10, 10), std::nullopt},
        {finger(SDL_FINGERUP, 1, 0.1f, 0.1f), at(P::Up, 20, 40)},
        {mouse(SDL_MOUSEBUTTONDOWN, 10, 10), at(P::Down, 20, 20)},
        {finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f), std::nullopt},
        {finger(SDL_FINGERUP, 1, 0.5f, 0.5f), std::nullopt},
        {mouse(SDL_MOUSEBUTTONUP, 10, 10), at(P::Up, 20, 20)}}},
  };
  for (const Script& script : scripts) {
    // New for each script, so that a press left held by one cannot swallow the events of the next.
    engine::sdl::PointerInput input;
    int n = 0;
    for (const Step& step : script.steps) {
      const auto got = input.translate(step.event, space);
      // Stops the test on a mismatch, since the lines below read `expected` whenever `got` holds
      // something.
      ASSERT_EQ(got.has_value(), step.expected.has_value()) << script.what << ", step " << n;
      if (got) {
        EXPECT_EQ(got->phase, step.expected->phase) << script.what << ", step " << n;
        EXPECT_EQ(got->screen, step.expected->screen) << script.what << ", step " << n;
      }
      ++n;
    }
    EXPECT_FALSE(input.held()) << script.what;
  }
}

TEST(PointerInput, ALostPressIsReleasedWhereItWasLast) {
  // Without a conversion function, mouse positions come back as they went in.
  const engine::sdl::PointerSpace space{200, 400};
  engine::sdl::PointerInput input;
  EXPECT_FALSE(input.release());
  input.translate(mouse(SDL_MOUSEBUTTONDOWN, 10, 20), space);
  input.translate(mouse(SDL_MOUSEMOTION, 30, 40), space);
  const auto up = input.release();
  ASSERT_TRUE(up);
  EXPECT_EQ(up->phase, PointerPhase::Up);
  // Where the last motion went, not 10, 20 where the button was pressed.
  EXPECT_EQ(up->screen, (Vec2{30, 40}));
  // The button's own release, when it comes, finds nothing held.
  EXPECT_FALSE(input.translate(mouse(SDL_MOUSEBUTTONUP, 30, 40), space));
}

}  // namespace
