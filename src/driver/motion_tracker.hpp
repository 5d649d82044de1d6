#pragma once
// Tells which objects are at rest: a player waits for a tool or a button to stop sliding or
// growing before reaching for it. A looping authored tween (a hint that wiggles a tool or
// sways the model) does not count as motion, since it never ends.

#include <cstdint>
#include <unordered_map>
#include <vector>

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
  };
  // Takes the poses of the objects still listed over to a new view of the scene.
  void follow(const SceneView& view);

  std::vector<Pose> poses_;                            // the view's listed objects, in its order
  std::unordered_map<std::uint64_t, std::size_t> at_;  // object id -> place in poses_
  std::uint64_t generation_ = 0;                       // of the view followed
  std::uint64_t moveCount_ = 0;                        // the runtime's, at the last look
  std::vector<char> moved_;                            // at this look, by place
  std::uint64_t frame_ = 0;
};

}  // namespace makeover::driver
