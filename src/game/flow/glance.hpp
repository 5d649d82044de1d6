#pragma once
// The glance that greets a finished step: the model's eyes look to her left, then to her
// right, then back to where they rest, a second each way.

#include "platform/math.hpp"

namespace engine {
class Behaviour;
class GameObject;
}  // namespace engine

namespace makeover {

// How far the eyes go either way from where they rest, along x, in their parent's frame.
struct GlanceReach {
  float left;  // negative
  float right;
};

// Starts the glance of `eyes`; the steps after the first are dropped when `owner` or the eyes
// are gone by then.
void glance(engine::Behaviour& owner, engine::GameObject& eyes, engine::Vec3 rest,
            GlanceReach reach);

}  // namespace makeover
