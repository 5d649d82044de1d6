#pragma once
// Tells which objects are at rest: a player waits for a tool or a button to stop sliding or
// growing before reaching for it. A looping authored tween (a hint that wiggles a tool or
// sways the model) does not count as motion, since it never ends.

#include <cstdint>
#include <unordered_map>

#include "platform/math.hpp"

namespace engine {
class GameObject;
}  // namespace engine

namespace makeover::driver {

class SceneView;

class MotionTracker {
 public:
  // Frames an object must keep its place, scale and turn to be at rest.
  static constexpr std::uint64_t kRestFrames = 10;

  // Notes where every active object is; call once per frame.
  void observe(const SceneView& view);
  // Seen at rest for kRestFrames (an object just shown is not yet).
  bool atRest(const engine::GameObject& object) const;

 private:
  struct Pose {
    engine::Vec3 position, scale, rotation;
    std::uint64_t stillSince = 0;
    std::uint64_t seen = 0;
  };
  std::unordered_map<std::uint64_t, Pose> poses_;
  std::uint64_t frame_ = 0;
};

}  // namespace makeover::driver
