#pragma once
// Catches paint that appears while no finger is on the screen: a target (a dot collider or a
// lens target) that was live before a frame and is switched off during it, although it is
// still shown and nothing was held. A tool that stamps on its way into the slot, waiting there
// or on its way out does exactly that.

#include <cstdint>
#include <optional>
#include <set>
#include <string>

namespace engine {
class Runtime;
}

namespace makeover::driver {

class UnpromptedPaintWatch {
 public:
  // Before a frame: notes the live targets.
  void before(engine::Runtime& runtime);
  // After it: the name of a target switched off with no finger down, if any.
  std::optional<std::string> after(engine::Runtime& runtime) const;

 private:
  std::set<std::uint64_t> live_;  // collider objects' ids
};

}  // namespace makeover::driver
