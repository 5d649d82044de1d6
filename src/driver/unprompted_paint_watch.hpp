#pragma once
// Catches paint that appears while no finger is on the screen: a target (a dot collider or a
// lens target) that was live before a frame and is switched off during it, although it is
// still shown and nothing was held. A tool that stamps on its way into the slot, waiting there
// or on its way out does exactly that.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Runtime;
}

namespace makeover::driver {

class SceneView;

class UnpromptedPaintWatch {
 public:
  // Notes the live targets of the scene as it is before the next frame.
  void note(const SceneView& view);
  // After a frame, with the scene as it is now: the name of a target that was live before it
  // and was switched off with no finger down, if any. Then notes the targets for the next one.
  std::optional<std::string> after(const engine::Runtime& runtime, const SceneView& view);

 private:
  std::uint64_t generation_ = 0;     // of the view noted
  std::vector<std::uint64_t> live_;  // collider objects' ids, sorted
};

}  // namespace makeover::driver
